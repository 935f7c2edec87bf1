/*
 * Keeps textures by key and loads them either at once in the caller or through a single worker
 * thread. An asynchronous load passes from _waiting and _queue to workerLoop, which decodes, and
 * returns through MainThreadQueue to finishAsyncLoad, which makes the texture and runs the
 * callbacks. The maps have no lock and rely on staying on the main thread; _queue and _stopping
 * are guarded by _queueMutex.
 */
#include "engine/render/TextureCache.h"

#include "engine/base/Log.h"
#include "engine/base/MainThreadQueue.h"
#include "engine/platform/FileUtils.h"

namespace engine {
namespace {

std::optional<Image> readAndDecode(const std::string& path) {
    const std::vector<std::uint8_t> bytes = FileUtils::instance().getDataFromFile(path);
    if (bytes.empty()) {
        log("TextureCache: can't read %s", path.c_str());
        return std::nullopt;
    }
    std::optional<Image> image = Image::decode(bytes.data(), bytes.size());
    if (!image) log("TextureCache: can't decode %s", path.c_str());
    return image;
}

}  // namespace

TextureCache& TextureCache::getInstance() {
    static TextureCache cache;
    return cache;
}

TextureCache::TextureCache() {
    // Constructed first so it is destroyed after the worker that posts to it has been joined.
    MainThreadQueue::instance();
}

TextureCache::~TextureCache() {
    {
        // Set under the mutex, so the worker can't miss it between testing its condition and
        // falling asleep.
        std::lock_guard lock(_queueMutex);
        _stopping = true;
    }
    _queueChanged.notify_all();
    // Waits for a decode in progress; jobs still queued are dropped, because the worker tests
    // _stopping first.
    if (_worker.joinable()) _worker.join();
}

Texture2D* TextureCache::addImage(const std::string& path) {
    if (Texture2D* cached = getTextureForKey(path)) return cached;
    std::optional<Image> image = readAndDecode(path);
    return image ? addImage(std::move(*image), path) : nullptr;
}

Texture2D* TextureCache::addImage(const Image& image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    // Copies the pixels only after the lookup has missed, so a hit costs no copy.
    return addImage(Image(image), key);
}

Texture2D* TextureCache::addImage(Image&& image, const std::string& key) {
    if (Texture2D* cached = getTextureForKey(key)) return cached;
    Texture2D* texture = Texture2D::createWithImage(std::move(image));
    if (!texture) return nullptr;
    texture->setKey(key);
    _textures.emplace(key, texture);
    return texture;
}

void TextureCache::addImageAsync(const std::string& path, LoadCallback callback) {
    addImageAsync(path, [path] { return readAndDecode(path); }, std::move(callback));
}

void TextureCache::addImageAsync(const std::string& key, Decoder decode, LoadCallback callback) {
    if (Texture2D* cached = getTextureForKey(key)) {
        // The closure's reference keeps the texture alive if it leaves the cache before the queue
        // runs.
        RefPtr<Texture2D> keep(cached);
        MainThreadQueue::instance().post([keep, callback = std::move(callback)] {
            if (callback) callback(keep.get());
        });
        return;
    }
    auto& waiting = _waiting[key];
    waiting.push_back(std::move(callback));
    // Only the first request for a key queues a job: three calls before the load ends make one job
    // and three callbacks, and the later decoders are not used.
    if (waiting.size() > 1) return;  // already on its way
    {
        std::lock_guard lock(_queueMutex);
        _queue.push_back({key, std::move(decode)});
        // The thread starts with the first job, so a program without asynchronous loads never has
        // one.
        if (!_worker.joinable()) _worker = std::thread([this] { workerLoop(); });
    }
    _queueChanged.notify_one();
}

void TextureCache::workerLoop() {
    for (;;) {
        Job job;
        {
            std::unique_lock lock(_queueMutex);
            _queueChanged.wait(lock, [this] { return _stopping || !_queue.empty(); });
            if (_stopping) return;
            job = std::move(_queue.front());
            _queue.pop_front();
        }
        // Runs with the lock released, so the main thread can queue more work during a long
        // decode.
        std::optional<Image> image = job.decode();
        MainThreadQueue::instance().post([this, key = std::move(job.key), image = std::move(image)]() mutable {
            finishAsyncLoad(key, std::move(image));
        });
    }
}

void TextureCache::finishAsyncLoad(const std::string& path, std::optional<Image> image) {
    // A synchronous load may have cached the path meanwhile; that texture wins.
    Texture2D* texture = getTextureForKey(path);
    // A failed load caches nothing, so a later request for the same key tries again.
    if (!texture && image) {
        texture = addImage(std::move(*image), path);
        if (texture && _madeAheadObserver) _madeAheadObserver(*texture);
    }
    RefPtr<Texture2D> keep(texture);  // callbacks may remove it from the cache
    // Moved out and erased before the callbacks run: one of them may request the same path again,
    // which would otherwise grow this list while it is being walked.
    std::vector<LoadCallback> callbacks = std::move(_waiting[path]);
    _waiting.erase(path);
    for (auto& callback : callbacks) {
        if (callback) callback(texture);
    }
}

Texture2D* TextureCache::getTextureForKey(const std::string& key) const {
    auto it = _textures.find(key);
    return it == _textures.end() ? nullptr : it->second.get();
}

void TextureCache::removeTexture(Texture2D* texture) {
    // Compares pointers, not keys, so a texture whose key was changed after caching is still
    // found.
    std::erase_if(_textures, [texture](const auto& entry) { return entry.second.get() == texture; });
}

void TextureCache::removeTextureForKey(const std::string& key) { _textures.erase(key); }

void TextureCache::removeAllTextures() { _textures.clear(); }

void TextureCache::removeUnusedTextures() {
    // A count of 1 is the map's own reference.
    std::erase_if(_textures, [](const auto& entry) { return entry.second->getReferenceCount() == 1; });
}

}  // namespace engine
