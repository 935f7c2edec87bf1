#pragma once
#include <cstdint>
#include <mutex>
#include <unordered_map>
#include <vector>

namespace engine {

// Tells renderer backends which textures have died so they can drop their uploads. A texture may
// die on any thread (a worker can hold the last reference), but backends free their copies on the
// main thread, so deaths are queued per subscriber and collected when the backend is ready.
class TextureLifetime {
public:
    using Subscription = std::uint64_t;

    static TextureLifetime& instance();

    Subscription subscribe();
    void unsubscribe(Subscription subscription);
    // Ids of textures destroyed since the last call for this subscription.
    std::vector<std::uint64_t> takeDestroyed(Subscription subscription);

    // Called by Texture2D's destructor.
    void textureDestroyed(std::uint64_t textureId);

private:
    TextureLifetime() = default;

    std::mutex _mutex;
    Subscription _nextSubscription = 1;
    std::unordered_map<Subscription, std::vector<std::uint64_t>> _pending;
};

}  // namespace engine
