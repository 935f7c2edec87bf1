/*
 * Turns the argument list into HostOptions or a single error message. Flags without a value are
 * handled in the parsing loop; the others are looked up in a table whose functions check the text
 * and store it. The first error ends the parsing and no options are returned. Rules that involve
 * several flags are checked after the loop, so the order of the flags does not matter to them.
 */
#include "desktop/CommandLine.h"

#include <charconv>
#include <functional>
#include <map>

#include "AdvGame/AdvGameHelper.h"

namespace desktop {
namespace {

// The --window error message and the number it names have to change together with this limit.
constexpr int kMaxWindowSide = 16384;

// Accepts digits only, from the first character to the last: "12x", " 12", "+12" and "-1" all give
// nullopt, and so does a number too large for 64 bits. Leading zeros are allowed, so "007" is 7.
std::optional<std::uint64_t> parseCount(const std::string& text) {
    std::uint64_t value = 0;
    const char* end = text.data() + text.size();
    const auto [ptr, ec] = std::from_chars(text.data(), end, value);
    if (text.empty() || ec != std::errc() || ptr != end) return std::nullopt;
    return value;
}

std::optional<WindowSize> parseWindow(const std::string& text) {
    // Splits at the first 'x': "1280x720" gives 1280 and 720, while "1280x720x2" fails because
    // "720x2" is not a number.
    const std::size_t x = text.find('x');
    if (x == std::string::npos) return std::nullopt;
    const auto width = parseCount(text.substr(0, x)), height = parseCount(text.substr(x + 1));
    // The range is checked on the 64-bit values, so the casts to int below cannot overflow.
    if (!width || !height || *width == 0 || *height == 0 || *width > kMaxWindowSide || *height > kMaxWindowSide) {
        return std::nullopt;
    }
    return WindowSize{static_cast<int>(*width), static_cast<int>(*height)};
}

std::optional<ScreenshotRequest> parseScreenshot(const std::string& text) {
    // Only the first colon separates, so the file name may hold more of them: "10:shots:a.png" is
    // frame 10 and "shots:a.png".
    const std::size_t colon = text.find(':');
    if (colon == std::string::npos) return std::nullopt;
    const auto frame = parseCount(text.substr(0, colon));
    std::string path = text.substr(colon + 1);
    // Frames are counted from 1, so frame 0 would never come.
    if (!frame || *frame == 0 || path.empty()) return std::nullopt;
    return ScreenshotRequest{*frame, std::move(path)};
}

// Applies a flag's value; returns an error message, empty on success.
using ValueFlag = std::function<std::string(HostOptions&, const std::string&)>;

// The table is built on the first call and shared from then on. Each function stores its value
// only after the check has passed, so a refused value leaves the options untouched. A new flag
// with a value needs an entry here and a line in usageText().
const std::map<std::string, ValueFlag>& valueFlags() {
    static const std::map<std::string, ValueFlag> flags{
        {"--frames",
         [](HostOptions& o, const std::string& v) -> std::string {
             const auto n = parseCount(v);
             // Zero is refused because frameLimit() uses 0 to mean no limit.
             if (!n || *n == 0) return "--frames needs a whole number of frames above 0, not '" + v + "'";
             o.frames = *n;
             return {};
         }},
        {"--seed",
         [](HostOptions& o, const std::string& v) -> std::string {
             const auto n = parseCount(v);
             // Zero is a valid seed; the optional tells it apart from no seed given.
             if (!n) return "--seed needs a whole number from 0 to 18446744073709551615, not '" + v + "'";
             o.seed = *n;
             return {};
         }},
        {"--screenshot",
         [](HostOptions& o, const std::string& v) -> std::string {
             const auto request = parseScreenshot(v);
             if (!request) return "--screenshot needs FRAME:FILE.png with FRAME from 1, not '" + v + "'";
             o.screenshots.push_back(*request);
             return {};
         }},
        {"--window",
         [](HostOptions& o, const std::string& v) -> std::string {
             const auto size = parseWindow(v);
             if (!size) return "--window needs WIDTHxHEIGHT in pixels (1 to 16384), not '" + v + "'";
             o.window = *size;
             return {};
         }},
        {"--data-dir", [](HostOptions& o, const std::string& v) -> std::string {
             // An empty value comes from "--data-dir=" or from an empty argument.
             if (v.empty()) return "--data-dir needs a directory";
             o.dataDir = v;
             return {};
         }},
        {"--assets", [](HostOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--assets needs a directory";
             o.assetsDir = v;
             return {};
         }},
        {"--report", [](HostOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--report needs a file name";
             o.reportPath = v;
             return {};
         }},
        {"--record", [](HostOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--record needs a file name";
             o.recordPath = v;
             return {};
         }},
        {"--gallery-server", [](HostOptions& o, const std::string& v) -> std::string {
             // Only the scheme is looked at, and it must be in lower case.
             if (!v.starts_with("http://") && !v.starts_with("https://")) {
                 return "--gallery-server needs an http:// or https:// address, not '" + v + "'";
             }
             o.galleryServer = v;
             return {};
         }},
        {"--promo-server", [](HostOptions& o, const std::string& v) -> std::string {
             // The normalized form serves only as a yes or no here; the address is stored as it
             // was typed.
             if (!AdvGameHelper::normalizeServer(v)) {
                 return "--promo-server needs http://HOST[:PORT] or https://HOST[:PORT], not '" + v + "'";
             }
             o.promoServer = v;
             return {};
         }},
        {"--ads", [](HostOptions& o, const std::string& v) -> std::string {
             const auto mode = parseAdsMode(v);
             if (!mode) return "--ads needs fill, fail or off, not '" + v + "'";
             o.ads = *mode;
             return {};
         }},
        {"--replay", [](HostOptions& o, const std::string& v) -> std::string {
             if (v.empty()) return "--replay needs a file name";
             o.replayPath = v;
             return {};
         }},
    };
    return flags;
}

// Returns the first conflict found, or an empty string when the flags fit together. It needs the
// options complete, because a flag may conflict with one given after it.
std::string checkConsistency(const HostOptions& options) {
    if (options.gallery && options.autoplay) return "--autoplay plays the game, so it does not go with --gallery";
    if (options.galleryServer && !options.gallery) return "--gallery-server is for the gallery, so it needs --gallery";
    if (options.replayPath) {
        if (options.autoplay) return "--replay plays recorded input, so it does not go with --autoplay";
        if (options.seed) return "--replay takes the seed from its file, so it does not go with --seed";
        if (options.recordPath) return "--replay and --record do not go together";
    }
    // Without --frames a replay's length is in its file, read later.
    const std::uint64_t limit = options.replayPath && !options.frames ? 0 : options.frameLimit();
    for (const ScreenshotRequest& request : options.screenshots) {
        if (limit > 0 && request.frame > limit) {
            return "--screenshot " + std::to_string(request.frame) + ":" + request.path + " is past the last frame (" +
                   std::to_string(limit) + ")";
        }
    }
    return {};
}

}  // namespace

std::uint64_t HostOptions::frameLimit() const {
    // An explicit --frames wins in both modes, so a headless run can be made longer or shorter
    // than the default.
    if (frames) return *frames;
    return headless ? kDefaultHeadlessFrames : 0;
}

ParseResult parseCommandLine(const std::vector<std::string>& arguments) {
    HostOptions options;
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        std::string flag = arguments[i];
        std::optional<std::string> value;
        // Only arguments that begin with "--" are split, and only at the first '=', so
        // "--report=a=b.json" names the file "a=b.json".
        if (const std::size_t eq = flag.find('='); flag.rfind("--", 0) == 0 && eq != std::string::npos) {
            value = flag.substr(eq + 1);
            flag = flag.substr(0, eq);
        }
        if (flag == "--headless" || flag == "--autoplay" || flag == "--gallery" || flag == "--open-links" || flag == "--help" ||
            flag == "-h") {
            // Even an empty value is refused, as in "--headless=".
            if (value) return {std::nullopt, flag + " takes no value"};
            if (flag == "--open-links") options.openLinks = true;
            if (flag == "--headless") options.headless = true;
            if (flag == "--autoplay") options.autoplay = true;
            if (flag == "--gallery") options.gallery = true;
            if (flag == "--help" || flag == "-h") options.help = true;
            continue;
        }
        const auto it = valueFlags().find(flag);
        // Quotes the argument as given, with any '=' part that was cut off above.
        if (it == valueFlags().end()) return {std::nullopt, "unknown argument '" + arguments[i] + "'"};
        if (!value) {
            if (i + 1 >= arguments.size()) return {std::nullopt, flag + " needs a value"};
            // Steps over the argument so that the loop does not read it as a flag. It is taken
            // whatever it looks like: in "--frames --headless" the second word becomes the value
            // and fails as a number.
            value = arguments[++i];
        }
        if (std::string error = it->second(options, *value); !error.empty()) return {std::nullopt, error};
    }
    // Applies to --help as well, so conflicting flags give the error even when help was asked for.
    if (std::string error = checkConsistency(options); !error.empty()) return {std::nullopt, error};
    return {options, {}};
}

// The headless default comes from its constant, while the promotion port and the default ads mode
// are plain text here and must be kept in step by hand.
std::string usageText(const std::string& program) {
    return "usage: " + program + " [flags]\n"
           "  --headless              run without a window, as fast as possible (" +
           std::to_string(kDefaultHeadlessFrames) +
           " frames unless --frames)\n"
           "  --frames N              stop after N frames\n"
           "  --seed S                seed of the random numbers (default: a fresh one, given in the report)\n"
           "  --autoplay              let the built-in pilot play, run after run\n"
           "  --gallery               start on the gallery of framework widgets instead of the game\n"
           "  --gallery-server URL    where the gallery's download entries fetch picture.png and data.txt\n"
           "  --screenshot FRAME:FILE.png\n"
           "                          save frame FRAME (from 1) as a PNG; repeatable; works headless\n"
           "  --data-dir DIR          the writable directory (default under $XDG_DATA_HOME)\n"
           "  --assets DIR            where the assets are (default: the build's assets)\n"
           "  --window WxH            the frame size in pixels\n"
           "  --report FILE.json      write the run's figures\n"
           "  --record FILE           save the seed and every touch and key, frame by frame\n"
           "  --replay FILE           play a --record file back instead of live input, with its seed\n"
           "                          (as many frames as were recorded unless --frames)\n"
           "  --promo-server URL      the cross-promotion server the gallery's promotion asks\n"
           "                          (http://HOST[:PORT], port 7982 by default)\n"
           "  --ads fill|fail|off     the test ad network fills every request (default), fails every\n"
           "                          one (the fallbacks run) or answers nothing\n"
           "  --open-links            open store and web links with the desktop's URL handler\n"
           "                          (they are always logged)\n"
           "  --help                  this text\n";
}

}  // namespace desktop
