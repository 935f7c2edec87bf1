/*
 * Uploads engine textures to SDL on demand and keeps the results in one map. `get` compares
 * generations to decide when `upload` must run; `releaseDead` takes the ids reported to this
 * store's subscription and frees their entries. The SDL textures belong to the renderer passed in,
 * so the store must be destroyed before that renderer.
 */
#include "engine/render/SdlTextureStore.h"

#include "engine/base/Log.h"
#include "engine/render/Texture2D.h"

namespace engine {

SdlTextureStore::SdlTextureStore(SDL_Renderer* renderer)
    : _renderer(renderer), _subscription(TextureLifetime::instance().subscribe()) {}

SdlTextureStore::~SdlTextureStore() {
    TextureLifetime::instance().unsubscribe(_subscription);
    for (auto& [id, upload] : _uploads) {
        if (upload.texture) SDL_DestroyTexture(upload.texture);
    }
}

SDL_Texture* SdlTextureStore::get(const Texture2D& texture) {
    auto [it, inserted] = _uploads.try_emplace(texture.getId());
    Upload& entry = it->second;
    // A null texture in an existing entry marks a failed creation; it isn't tried again, even when
    // the generation changes.
    if (inserted || (entry.texture && entry.generation != texture.getGeneration())) {
        if (!upload(texture, entry)) log("Renderer: can't upload a %d x %d texture: %s", texture.getPixelsWide(),
                                         texture.getPixelsHigh(), SDL_GetError());
    }
    return entry.texture;
}

bool SdlTextureStore::upload(const Texture2D& source, Upload& entry) {
    const int width = source.getPixelsWide(), height = source.getPixelsHigh();
    int currentWidth = 0, currentHeight = 0;
    if (entry.texture) SDL_QueryTexture(entry.texture, nullptr, nullptr, &currentWidth, &currentHeight);
    // An SDL texture's size is fixed at creation, so new dimensions need a new one; same-size
    // changes reuse it.
    if (entry.texture && (currentWidth != width || currentHeight != height)) {
        SDL_DestroyTexture(entry.texture);
        entry.texture = nullptr;
    }
    if (!entry.texture) {
        entry.texture = SDL_CreateTexture(_renderer, SDL_PIXELFORMAT_RGBA32, SDL_TEXTUREACCESS_STATIC, width, height);
        if (!entry.texture) return false;
        SDL_SetTextureScaleMode(entry.texture, SDL_ScaleModeLinear);
    }
    entry.generation = source.getGeneration();
    return SDL_UpdateTexture(entry.texture, nullptr, source.getPixels().data(), width * 4) == 0;
}

void SdlTextureStore::releaseDead() {
    for (std::uint64_t id : TextureLifetime::instance().takeDestroyed(_subscription)) {
        auto it = _uploads.find(id);
        // The id may belong to a texture this store never uploaded.
        if (it == _uploads.end()) continue;
        if (it->second.texture) SDL_DestroyTexture(it->second.texture);
        _uploads.erase(it);
    }
}

}  // namespace engine
