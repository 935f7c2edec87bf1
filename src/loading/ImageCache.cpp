#include "loading/ImageCache.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "engine/render/Image.h"
#include "util/base64.h"

namespace {

constexpr char kFolder[] = "imagecacle";
constexpr char kExtension[] = ".png";
// File systems refuse names over 255 bytes, so a longer run between slashes (a long URL), the
// extension counted, is cut into folders of this many characters; names that were storable at all
// keep their form.
constexpr std::size_t kMaxNameLength = 255 - (sizeof kExtension - 1);
constexpr std::size_t kPieceLength = 200;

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

std::string pathFor(const std::string& url) {
    const std::string name =
        base64_encode(reinterpret_cast<const unsigned char*>(url.data()), static_cast<unsigned int>(url.size()));
    return engine::FileUtils::instance().getWritablePath() + kFolder + "/" + storableName(name) + kExtension;
}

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
