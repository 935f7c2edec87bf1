#include "loading/ImageCache.h"

#include <cstdint>

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "util/base64.h"

namespace {

constexpr char kPictureFolder[] = "imagecacle";
constexpr char kExtension[] = ".png";
// File systems refuse names over 255 bytes, so a longer run between slashes (a long URL), the
// extension counted, is cut into folders of this many characters; names that were storable at all
// keep their form.
constexpr std::size_t kMaxNameLength = 255 - (sizeof kExtension - 1);
constexpr std::size_t kPieceLength = 200;
// Paths stop at 4,096 bytes: a longer Base64 name keeps its start and ends in a hash of the whole
// address instead ('-' is no Base64 character, so it never meets a name of the plain form).
constexpr std::size_t kMaxEncodedLength = 2048;
constexpr std::size_t kHashDigits = 16;

std::uint64_t fnv1a(const std::string& text) {
    std::uint64_t hash = 14695981039346656037ull;
    for (const char c : text) hash = (hash ^ static_cast<unsigned char>(c)) * 1099511628211ull;
    return hash;
}

std::string boundedName(const std::string& url) {
    std::string name =
        base64_encode(reinterpret_cast<const unsigned char*>(url.data()), static_cast<unsigned int>(url.size()));
    if (name.size() <= kMaxEncodedLength) return name;
    name.resize(kMaxEncodedLength - kHashDigits - 1);
    name += engine::formatString("-%016llx", static_cast<unsigned long long>(fnv1a(url)));
    engine::log("ImageCache: an address of %zu bytes is too long for a file name; cached under a hashed name",
                url.size());
    return name;
}

std::string storableName(const std::string& name) {
    std::string result;
    std::size_t start = 0;
    for (;;) {
        const std::size_t slash = name.find('/', start);
        std::string part = name.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        if (part.size() > kMaxNameLength) {
            for (std::size_t cut = kPieceLength; cut < part.size(); cut += kPieceLength + 1) part.insert(cut, 1, '/');
        }
        result += part;
        if (slash == std::string::npos) return result;
        result += '/';
        start = slash + 1;
    }
}

std::string parentOf(const std::string& path) { return path.substr(0, path.rfind('/')); }

}  // namespace

namespace ImageCache {

std::string pathIn(const std::string& folder, const std::string& url) {
    return engine::FileUtils::instance().getWritablePath() + folder + "/" + storableName(boundedName(url)) + kExtension;
}

std::string pathFor(const std::string& url) { return pathIn(kPictureFolder, url); }

bool store(const std::vector<std::uint8_t>& body, const std::string& path) {
    if (!engine::Image::decode(body.data(), body.size())) return false;
    const engine::FileUtils& files = engine::FileUtils::instance();
    if (!files.createDirectory(parentOf(path)) || !files.writeDataToFile(body, path)) {
        engine::log("ImageLoader: can't store %s", path.c_str());
        return false;
    }
    return true;
}

}  // namespace ImageCache
