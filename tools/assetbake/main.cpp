// assetbake: makes every picture, sound, font, string file and the image pack the game reads.
#include <cstdio>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

#include "Commands.h"
#include "Failure.h"
#include "Fonts.h"

namespace {

constexpr const char* kUsage =
    "usage: assetbake build OUTDIR                 bake every asset into OUTDIR\n"
    "       assetbake pack SRCDIR OUTDIR           pack SRCDIR/<image table paths> into OUTDIR/datar\n"
    "       assetbake strings TEXTFILE OUTFILE [--key N]\n"
    "                                              encode a string file from 28 lines of UTF-8 text\n"
    "       assetbake unpack ASSETSDIR OUTDIR      restore every packed image and the texts\n"
    "       assetbake check ASSETSDIR              verify pack, images, texts, sounds and fonts\n"
    "       assetbake sheet OUT.png [ASSETSDIR]    contact sheet of all images (from the pack if given)\n";

// Exit status 2 marks a malformed command line, apart from the 1 used for failed work.
int usage() {
    std::fputs(kUsage, stderr);
    return 2;
}

// Base 0 lets strtol accept decimal, hex and octal, so "0x1F" gives 31 and "010" gives 8. Trailing
// characters, as in "12x", leave `end` short of the terminator and are refused. Empty text needs
// its own test, since it would otherwise pass as 0.
std::uint8_t parseKey(const std::string& text) {
    char* end = nullptr;
    const long value = std::strtol(text.c_str(), &end, 0);
    if (text.empty() || *end != '\0' || value < 0 || value > 255) {
        throw assetbake::Failure("--key wants a number from 0 to 255, not \"" + text + "\"");
    }
    return static_cast<std::uint8_t>(value);
}

// Picks a command by name and exact argument count, where the count includes the command itself:
// "pack A B" is 3. A known command with the wrong number of arguments therefore falls through to
// the usage text.
int run(const std::vector<std::string>& args) {
    using namespace assetbake;
    const std::string command = args.empty() ? "" : args[0];
    const size_t count = args.size();
    if (command == "build" && count == 2) {
        runBuild(args[1]);
    } else if (command == "pack" && count == 3) {
        runPack(args[1], args[2]);
    } else if (command == "strings" && (count == 3 || (count == 5 && args[3] == "--key"))) {
        // An absent option stays distinct from an explicit `--key 0`.
        runStrings(args[1], args[2], count == 5 ? std::optional(parseKey(args[4])) : std::nullopt);
    } else if (command == "unpack" && count == 3) {
        runUnpack(args[1], args[2]);
    } else if (command == "check" && count == 2) {
        // Any nonzero result becomes 1, so it can't be mistaken for the usage status.
        return runCheck(args[1]) == 0 ? 0 : 1;
    } else if (command == "sheet" && (count == 2 || count == 3)) {
        runSheet(args[1], count == 3 ? std::optional<std::filesystem::path>(args[2]) : std::nullopt);
    } else {
        return usage();
    }
    return 0;
}

}  // namespace

int main(int argc, char** argv) {
    // Starts as failure, so either catch block can just print and fall through to the cleanup and
    // return 1.
    int status = 1;
    try {
        status = run(std::vector<std::string>(argv + 1, argv + argc));
    } catch (const assetbake::Failure& failure) {
        std::fprintf(stderr, "assetbake: %s\n", failure.what());
    } catch (const std::exception& error) {
        std::fprintf(stderr, "assetbake: unexpected error: %s\n", error.what());
    }
    // Frees the fonts and cairo's caches so the leak checker sees only what we forgot.
    assetbake::releaseFonts();
    return status;
}
