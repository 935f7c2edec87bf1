#include "AdvGame/ImageAdvLoader.h"

#include <filesystem>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Log.h"
#include "engine/base/RefPtr.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/Image.h"
#include "loading/DownloadLimits.h"
#include "util/base64.h"

ImageAdvLoader* ImageAdvLoader::create() { return engine::handOut(new (std::nothrow) ImageAdvLoader()); }

std::string ImageAdvLoader::cachePathFor(const std::string& url) {
    const auto* bytes = reinterpret_cast<const unsigned char*>(url.data());
    return engine::FileUtils::instance().getWritablePath() + "imgadv/" +
           base64_encode(bytes, static_cast<unsigned int>(url.size())) + ".png";
}

void ImageAdvLoader::loadImage(const std::string& url, Callback callback) {
    _url = url;
    _callback = std::move(callback);
    const std::string path = cachePathFor(_url);
    if (engine::FileUtils::instance().isFileExist(path)) {
        if (_callback) _callback(path);
        return;
    }
    startDownload();
}

void ImageAdvLoader::startDownload() {
    engine::RefPtr<ImageAdvLoader> self(this);
    engine::HttpClient::getInstance().send(DownloadLimits::get(_url), [self](const engine::HttpResponse& response) {
        self->onHttpRequestCompleted(response);
    });
}

void ImageAdvLoader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded || response.statusCode != 200) {
        engine::log("promotion picture %s: no picture (HTTP %ld)", _url.c_str(), response.statusCode);
        return;
    }
    if (!keepInCache(response.body)) return;
    if (_callback) _callback(cachePathFor(_url));
}

// A body that does not decode is not kept: cached, it would stand for the picture on every later
// promotion of the same address.
bool ImageAdvLoader::keepInCache(const std::vector<unsigned char>& body) const {
    if (!engine::Image::decode(body.data(), body.size())) {
        engine::log("promotion picture %s is not a picture; not kept", _url.c_str());
        return false;
    }
    const std::string path = cachePathFor(_url);
    const auto& files = engine::FileUtils::instance();
    if (!files.createDirectory(std::filesystem::path(path).parent_path().string()) || !files.writeDataToFile(body, path)) {
        engine::log("promotion picture can not be written to %s", path.c_str());
        return false;
    }
    return true;
}
