// The remote ad settings: two step lists as text and the gift allowance, as the Java side hands
// them over. Input: full-screen steps, NUL, native steps; the first two bytes give the numbers.
#include "ads/AdvHelper.h"
#include "ads/FIRHelper.h"
#include "fuzz/FuzzSupport.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::scratchDirectory();  // the settings store the steps are kept in
    const std::vector<std::string> parts = fuzzsupport::splitAtNul(fuzzsupport::text(data, size));
    AdvHelper::parseSteps(parts[0]);
    const int total = size > 0 ? static_cast<std::int8_t>(data[0]) : 0;
    const int deltaMs = size > 1 ? (data[1] - 128) * 60000 : 0;
    FIRHelper::onGetStepShowAds(parts[0], parts.size() > 1 ? parts[1] : "", total, deltaMs);
    return 0;
}
