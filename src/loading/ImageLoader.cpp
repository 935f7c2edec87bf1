#include "loading/ImageLoader.h"

#include <filesystem>
#include <map>
#include <memory>
#include <new>

#include "engine/base/HandOut.h"
#include "engine/base/Log.h"
#include "engine/core/Scheduler.h"
#include "engine/platform/FileUtils.h"
#include "engine/platform/HttpClient.h"
#include "engine/render/TextureCache.h"
#include "engine/scene/ClippingNode.h"
#include "engine/scene/Sprite.h"
#include "framework/BaseLayer.h"
#include "loading/DownloadLimits.h"
#include "loading/ImageCache.h"
#include "loading/ManagerImageLoader.h"

namespace {

// Which loader's call-backs each node carries (main thread only). A node has one enter and one
// exit call-back, so a newer loader for a node detaches the older one, which then ends without
// touching the node: a newer request replaces the older whether it is queued, in flight or
// waiting for its texture.
std::map<engine::Node*, ImageLoader*>& callbackOwners() {
    static std::map<engine::Node*, ImageLoader*> owners;
    return owners;
}

// A download sent for a loader: the answer takes the loader out. One the HTTP client or the main
// thread's queue drops unanswered still frees the queue; the loader's own reference keeps it from
// being destroyed off the main thread here.
struct PendingDownload {
    explicit PendingDownload(ImageLoader* loader) : loader(loader) {}
    ~PendingDownload() {
        if (loader && ManagerImageLoader::instance) ManagerImageLoader::instance->processFinishDownload();
    }
    engine::RefPtr<ImageLoader> take() { return std::move(loader); }
    engine::RefPtr<ImageLoader> loader;
};

// Cache paths are absolute, so this needs none of FileUtils' search paths, which only the main
// thread may touch; the worker asks too.
bool isFile(const std::string& path) {
    std::error_code error;
    return std::filesystem::is_regular_file(path, error);
}

engine::Sprite* firstSpriteChild(engine::Node* node) {
    for (engine::Node* child : node->getChildren()) {
        if (auto* sprite = dynamic_cast<engine::Sprite*>(child)) return sprite;
    }
    return nullptr;
}

bool hasArea(const engine::Size& size) { return size.width > 0 && size.height > 0; }

// A cached file that no longer decodes would be taken as good on every later request.
void dropBrokenFile(const std::string& path) {
    engine::log("ImageLoader: %s does not decode; removed from the cache", path.c_str());
    engine::FileUtils::instance().removeFile(path);
}

}  // namespace

ImageLoader* ImageLoader::create() {
    ImageLoader* loader = engine::handOut(new (std::nothrow) ImageLoader());
    if (loader) loader->retain();  // the loader's own, dropped by end()
    return loader;
}

ImageLoader::~ImageLoader() { clearNodeCallback(); }

void ImageLoader::loadImage(const std::string& url, engine::Node* node, const engine::Size& boxSize, int scaleType,
                            Callback onStart, Callback onFail, LoadedCallback onLoaded) {
    if (!node) return;
    load(create(), false, url, node, boxSize, scaleType, std::move(onStart), std::move(onFail), std::move(onLoaded));
}

void ImageLoader::loadImage(const std::string& url, engine::Node* node, const engine::Size& boxSize, int scaleType) {
    loadImage(url, node, boxSize, scaleType, nullptr, nullptr, nullptr);
}

void ImageLoader::loadCircleImage(const std::string& url, engine::Node* node, float radius, int scaleType,
                                  Callback onStart, Callback onFail, LoadedCallback onLoaded) {
    if (!node) return;
    load(create(), true, url, node, engine::Size(2 * radius, 2 * radius), scaleType, std::move(onStart),
         std::move(onFail), std::move(onLoaded));
}

void ImageLoader::loadCircleImage(const std::string& url, engine::Node* node, float radius, int scaleType) {
    loadCircleImage(url, node, radius, scaleType, nullptr, nullptr, nullptr);
}

void ImageLoader::load(ImageLoader* loader, bool circle, const std::string& url, engine::Node* node,
                       const engine::Size& box, int scaleType, Callback onStart, Callback onFail,
                       LoadedCallback onLoaded) {
    const engine::RefPtr<ImageLoader> keep(loader);
    loader->isCircle = circle ? 1 : 0;
    loader->scaleType = scaleType;
    loader->boxWidth = box.width;
    loader->boxHeight = box.height;
    loader->url = url;
    loader->cachePath = ImageCache::pathFor(url);
    loader->onStart = std::move(onStart);
    loader->onFail = std::move(onFail);
    loader->onLoaded = std::move(onLoaded);
    loader->target = node;
    if (loader->onStart) loader->onStart();
    const bool cached = isFile(loader->cachePath);
    // A cached round picture is applied before this call returns, so it needs no watching.
    if (!circle || !cached) loader->setCallbackImageExit();
    if (cached) {
        loader->processDataNew(false, loader->cachePath);
    } else {
        ManagerImageLoader::getInstance()->addImgLoaderToQueue(loader);
    }
}

// --- the download ---

void ImageLoader::startDownload() {
    auto pending = std::make_shared<PendingDownload>(this);
    if (isFile(cachePath)) {  // another loader stored it meanwhile
        engine::Scheduler::runOnMainThread([pending] {
            const engine::RefPtr<ImageLoader> loader = pending->take();
            loader->finishDownload();
            if (loader->cancelled) return loader->end();
            loader->processDataNew(true, loader->cachePath);
        });
        return;
    }
    engine::HttpClient::getInstance().send(DownloadLimits::get(url, DownloadLimits::Kind::Picture),
                                           [pending](const engine::HttpResponse& response) {
                                               pending->take()->onHttpRequestCompleted(response);
                                           });
}

void ImageLoader::onHttpRequestCompleted(const engine::HttpResponse& response) {
    const engine::RefPtr<ImageLoader> keep(this);
    finishDownload();
    if (cancelled) return end();
    const bool answered = response.succeeded && response.statusCode == 200;
    // An existing file is another loader's download of the same address.
    if (!answered || (!isFile(cachePath) && !ImageCache::store(response.body, cachePath))) {
        if (onFail) onFail();
        return end();
    }
    processDataNew(true, cachePath);
}

void ImageLoader::finishDownload() {
    ManagerImageLoader* manager = ManagerImageLoader::instance;
    if (!manager) return;
    manager->onfinishDown(this);
    manager->processFinishDownload();
}

void ImageLoader::cancel(bool downloadInFlight) {
    cancelled = true;
    onStart = nullptr;
    onFail = nullptr;
    onLoaded = nullptr;
    clearNodeCallback();
    if (!downloadInFlight) end();
}

// --- applying the picture ---

void ImageLoader::processDataNew(bool fromDownload, const std::string& path) {
    if (!target) return end();
    if (isCircle == 0) return processImageNormalNew(fromDownload, path);
    if (processImageCircleNew(fromDownload, path)) end();
}

// A broken cache file is dropped and the picture downloaded within the same request, as if it had
// never been cached; a download that stored a file which then does not load has failed.
void ImageLoader::replaceBrokenFile(bool fromDownload, const std::string& path) {
    dropBrokenFile(path);
    if (fromDownload || cancelled || !target) {
        if (onFail && !cancelled) onFail();
        return end();
    }
    setCallbackImageExit();
    ManagerImageLoader::getInstance()->addImgLoaderToQueue(this);
}

void ImageLoader::processImageNormalNew(bool fromDownload, const std::string& path) {
    if (!target || (fromDownload && !inScene)) return end();
    callOnLoaded(path);
    engine::TextureCache::getInstance().addImageAsync(
        path, [loader = engine::RefPtr<ImageLoader>(this), fromDownload, path](engine::Texture2D* texture) {
            loader->applyTexture(texture, fromDownload, path);
        });
}

void ImageLoader::applyTexture(engine::Texture2D* texture, bool fromDownload, const std::string& path) {
    if (!texture) return replaceBrokenFile(fromDownload, path);
    auto* sprite = dynamic_cast<engine::Sprite*>(target);
    if (texture && sprite && (inScene || !fromDownload)) {
        sprite->setTexture(path);
        const engine::Size size = sprite->getContentSize();
        if (hasArea(size)) {
            const engine::Vec2 scale = scaleIntoBox(scaleType, size, engine::Size(boxWidth, boxHeight));
            sprite->setScaleX(scale.x);
            sprite->setScaleY(scale.y);
        }
    }
    end();
}

bool ImageLoader::processImageCircleNew(bool fromDownload, const std::string& path) {
    if (!target || (fromDownload && !inScene)) return true;
    callOnLoaded(path);
    auto* clip = dynamic_cast<engine::ClippingNode*>(target);
    engine::Sprite* picture = clip ? firstSpriteChild(clip) : nullptr;
    if (!picture) return true;
    if (!engine::TextureCache::getInstance().addImage(path)) {
        replaceBrokenFile(fromDownload, path);
        return false;
    }
    picture->setTexture(path);
    const engine::Size size = picture->getContentSize();
    if (hasArea(size)) picture->setScale(std::min(boxWidth / size.width, boxWidth / size.height));
    return true;
}

void ImageLoader::callOnLoaded(const std::string& path) {
    if (!onLoaded || !target) return;
    if (engine::Sprite* picture = engine::Sprite::create(path)) onLoaded(target, picture);
}

// --- following the target ---

void ImageLoader::setCallbackImageExit() {
    if (!target) return;
    auto& owners = callbackOwners();
    if (auto owner = owners.find(target); owner != owners.end() && owner->second != this) {
        owner->second->clearNodeCallback();
    }
    heldTarget = target;
    owners[target] = this;
    if (auto* layer = dynamic_cast<BaseLayer*>(target)) {
        layer->onBaselayerEnter([this] { onImageEnter(); });
        layer->onBaselayerExit([this] { onImageExit(); });
    } else {
        target->setOnEnterCallback([this] { onImageEnter(); });
        target->setOnExitCallback([this] { onImageExit(); });
    }
    inScene = target->isRunning();
}

void ImageLoader::clearNodeCallback() {
    if (heldTarget) {
        auto& owners = callbackOwners();
        if (auto owner = owners.find(heldTarget.get()); owner != owners.end() && owner->second == this) {
            owners.erase(owner);
            if (auto* layer = dynamic_cast<BaseLayer*>(heldTarget.get())) {
                layer->onBaselayerEnter(nullptr);
                layer->onBaselayerExit(nullptr);
            } else {
                heldTarget->setOnEnterCallback(nullptr);
                heldTarget->setOnExitCallback(nullptr);
            }
        }
        heldTarget.reset();
    }
    target = nullptr;
}

void ImageLoader::onImageEnter() { inScene = true; }

void ImageLoader::onImageExit() {
    inScene = false;
    clearNodeCallback();
}

void ImageLoader::end() {
    clearNodeCallback();
    if (ended) return;
    ended = true;
    release();
}
