/*
 * Turns a picture address into a local file path through a disk cache. loadImage derives the path
 * and calls back at once when the file exists; otherwise the downloaded body is checked, written
 * to that same path and then delivered. A failure is logged and the call-back is not called, so a
 * caller that must know of it cannot wait for one.
 */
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
#include "loading/ImageCache.h"

ImageAdvLoader* ImageAdvLoader::create() { return engine::handOut(new (std::nothrow) ImageAdvLoader()); }

std::string ImageAdvLoader::cachePathFor(const std::string& url) { return ImageCache::pathIn("imgadv", url); }

void ImageAdvLoader::loadImage(const std::string& url, Callback callback) {
    // A pending answer reads these fields when it arrives, so a loader serves one picture at a
    // time: another call before then would redirect the first answer to the new path and
    // call-back.
    _url = url;
    _cachePath = cachePathFor(_url);
    _callback = std::move(callback);
    if (engine::FileUtils::instance().isFileExist(_cachePath)) {
        if (_callback) _callback(_cachePath);
        return;
    }
    startDownload();
}

void ImageAdvLoader::startDownload() {
    engine::RefPtr<ImageAdvLoader> self(this);
    engine::HttpClient::getInstance().send(DownloadLimits::get(_url, DownloadLimits::Kind::Picture),
                                           [self](const engine::HttpResponse& response) {
                                               self->onHttpRequestCompleted(response);
                                           });
}

void ImageAdvLoader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    if (!response.succeeded || response.statusCode != 200) {
        engine::log("promotion picture %s: no picture (HTTP %ld)", _url.c_str(), response.statusCode);
        return;
    }
    // The file has to be written before the call-back runs, since the path is all the receiver
    // gets.
    if (!keepInCache(response.body)) return;
    if (_callback) _callback(_cachePath);
}

// A body that does not decode is not kept: cached, it would stand for the picture on every later
// promotion of the same address.
bool ImageAdvLoader::keepInCache(const std::vector<unsigned char>& body) const {
    // Decoding serves only as a test; the bytes written below are the downloaded ones, unchanged.
    if (!engine::Image::decode(body.data(), body.size())) {
        engine::log("promotion picture %s is not a picture; not kept", _url.c_str());
        return false;
    }
    const auto& files = engine::FileUtils::instance();
    // The folder must exist before the write, and the write is skipped when it cannot be created.
    if (!files.createDirectory(std::filesystem::path(_cachePath).parent_path().string()) ||
        !files.writeDataToFile(body, _cachePath)) {
        engine::log("promotion picture can not be written to %s", _cachePath.c_str());
        return false;
    }
    return true;
}
