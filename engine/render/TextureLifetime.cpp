/*
 * Keeps a list of dead texture ids per subscriber, all under one mutex. textureDestroyed appends
 * to every list, and takeDestroyed empties one list without touching the others.
 */
#include "engine/render/TextureLifetime.h"

#include <utility>

namespace engine {

TextureLifetime& TextureLifetime::instance() {
    // Never destroyed: textures held by other statics may die after this would have been.
    static auto* lifetime = new TextureLifetime;
    return *lifetime;
}

TextureLifetime::Subscription TextureLifetime::subscribe() {
    std::lock_guard lock(_mutex);
    const Subscription subscription = _nextSubscription++;
    // Creates the empty list at once, so deaths are recorded from here on; earlier ones are not
    // seen by this subscriber.
    _pending[subscription];
    return subscription;
}

void TextureLifetime::unsubscribe(Subscription subscription) {
    std::lock_guard lock(_mutex);
    _pending.erase(subscription);
}

std::vector<std::uint64_t> TextureLifetime::takeDestroyed(Subscription subscription) {
    std::lock_guard lock(_mutex);
    auto it = _pending.find(subscription);
    if (it == _pending.end()) return {};
    return std::exchange(it->second, {});
}

void TextureLifetime::textureDestroyed(std::uint64_t textureId) {
    std::lock_guard lock(_mutex);
    for (auto& [subscription, ids] : _pending) ids.push_back(textureId);
}

}  // namespace engine
