#include "loading/SoundLoader.h"

#include <memory>

#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "loading/DownloadLimits.h"

namespace {

// The folder's name, two slashes and two spaces included, is what stored installs already use.
constexpr char kSoundFolder[] = "//  Frame";

std::string soundFolder() { return engine::FileUtils::instance().getWritablePath() + kSoundFolder; }

}  // namespace

void SoundLoader::loadSound(const std::string& url, int soundId, Callback onStart, Callback onFail,
                            SavedCallback onSaved) {
    auto* loader = new SoundLoader;
    loader->soundId = soundId;
    loader->onStart = std::move(onStart);
    loader->onFail = std::move(onFail);
    loader->onSaved = std::move(onSaved);
    startDownload(loader, url);
}

std::string SoundLoader::pathFor(int soundId) { return soundFolder() + "/" + std::to_string(soundId) + ".mp3"; }

void SoundLoader::startDownload(SoundLoader* loader, const std::string& url) {
    std::shared_ptr<SoundLoader> owned(loader);
    if (owned->onStart) owned->onStart();
    engine::HttpClient::getInstance().send(
        DownloadLimits::get(url, DownloadLimits::Kind::Sound),
        [owned](const engine::HttpResponse& response) { owned->onHttpRequestCompleted(response); });
}

void SoundLoader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    const std::string path = pathFor(soundId);
    if (!store(response, path)) {
        if (onFail) onFail();
        return;
    }
    if (onSaved) onSaved(path);
}

// A failed or empty answer, or a file that cannot be written whole, stores nothing and keeps the
// previous download of this id.
bool SoundLoader::store(const engine::HttpResponse& response, const std::string& path) const {
    if (!response.succeeded || response.statusCode != 200 || response.body.empty()) return false;
    engine::FileUtils& files = engine::FileUtils::instance();
    return files.createDirectory(soundFolder()) && files.writeDataToFile(response.body, path);
}
