#pragma once
#include <condition_variable>
#include <deque>
#include <functional>
#include <map>
#include <optional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/RefPtr.h"
#include "engine/render/Image.h"
#include "engine/render/Texture2D.h"

namespace engine {

// Textures by key. Files are read through FileUtils and keyed by the path as given. Everything but
// the decoding of asynchronous loads happens on the main thread.
class TextureCache {
public:
    using LoadCallback = std::function<void(Texture2D* texture)>;
    // Makes the pixels of a texture off the main thread; nothing on failure (having logged why).
    using Decoder = std::function<std::optional<Image>()>;

    static TextureCache& getInstance();
    ~TextureCache();
    TextureCache(const TextureCache&) = delete;
    TextureCache& operator=(const TextureCache&) = delete;

    // The cached texture for `path`, or the file decoded and cached; null (with a log line) when
    // it is missing or does not decode.
    Texture2D* addImage(const std::string& path);
    // Makes a texture from an already decoded image and caches it under `key` (replacing none:
    // an existing texture under the key is returned as it is).
    Texture2D* addImage(const Image& image, const std::string& key);
    // The same, taking over the image's pixels instead of copying them.
    Texture2D* addImage(Image&& image, const std::string& key);
    // Reads and decodes on the worker thread; `callback` runs on the main thread (through
    // MainThreadQueue) with the texture, or null on failure. A cached texture is also delivered
    // through the queue so the callback never runs inside this call. Loads of the same path share
    // one decode.
    void addImageAsync(const std::string& path, LoadCallback callback);
    // The same for pixels that come from elsewhere than a file of that path: `decode` runs on the
    // worker thread and must touch nothing the main thread changes; the texture is cached under
    // `key`.
    void addImageAsync(const std::string& key, Decoder decode, LoadCallback callback);
    // Told on the main thread of each texture an asynchronous load makes, before its callbacks:
    // what is loaded ahead of need can reach the GPU ahead of its first draw. One at a time; an
    // empty function stops the telling.
    using MadeAheadObserver = std::function<void(Texture2D& texture)>;
    void setMadeAheadObserver(MadeAheadObserver observer) { _madeAheadObserver = std::move(observer); }

    Texture2D* getTextureForKey(const std::string& key) const;
    void removeTexture(Texture2D* texture);
    void removeTextureForKey(const std::string& key);
    void removeAllTextures();
    // Drops every texture that only the cache still holds.
    void removeUnusedTextures();
    std::size_t getTextureCount() const { return _textures.size(); }

private:
    TextureCache();
    void workerLoop();
    void finishAsyncLoad(const std::string& path, std::optional<Image> image);

    std::map<std::string, RefPtr<Texture2D>> _textures;
    MadeAheadObserver _madeAheadObserver;

    // Main thread only: callbacks waiting for each path being loaded.
    std::map<std::string, std::vector<LoadCallback>> _waiting;

    // Shared with the worker.
    std::mutex _queueMutex;
    std::condition_variable _queueChanged;
    struct Job {
        std::string key;
        Decoder decode;
    };
    std::deque<Job> _queue;
    bool _stopping = false;
    std::thread _worker;
};

}  // namespace engine
