#pragma once
#include <SDL.h>

#include <cstdint>
#include <unordered_map>

#include "engine/render/TextureLifetime.h"

namespace engine {

class Texture2D;

// One SDL texture per engine texture, uploaded on first use and again when its pixels change,
// keyed by the texture's id and freed once the engine texture has died.
class SdlTextureStore {
public:
    explicit SdlTextureStore(SDL_Renderer* renderer);
    ~SdlTextureStore();
    SdlTextureStore(const SdlTextureStore&) = delete;
    SdlTextureStore& operator=(const SdlTextureStore&) = delete;

    // Null when the texture cannot be uploaded (logged once per texture).
    SDL_Texture* get(const Texture2D& texture);
    // Frees the uploads of textures that died since the last call. Main thread.
    void releaseDead();
    std::size_t size() const { return _uploads.size(); }

private:
    struct Upload {
        SDL_Texture* texture = nullptr;  // null: the upload failed
        std::uint64_t generation = 0;
    };
    bool upload(const Texture2D& source, Upload& upload);

    SDL_Renderer* _renderer;
    TextureLifetime::Subscription _subscription;
    std::unordered_map<std::uint64_t, Upload> _uploads;
};

}  // namespace engine
