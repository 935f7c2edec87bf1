// The notification file, read back from the writable directory.
#include "fuzz/FuzzSupport.h"
#include "util/FileOperation.h"

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    fuzzsupport::scratchDirectory();
    fuzzsupport::writeScratchFile("notifyData.dat", data, size);
    for (const auto& item : FileOperation::readNotify()) {
        if (item->text.size() > ItemNotifyModel::kMaxTextBytes) __builtin_trap();
    }
    return 0;
}
