// The XML answer reader and the Base64 description texts.
#include "ParserData/ParserXml.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string text = fuzzsupport::text(data, size);
    ParserXml::getUserId(text.c_str());
    ParserXml::parDesVideo(text);
    return 0;
}
