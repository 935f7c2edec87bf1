#pragma once

namespace engine {
class Texture2D;
}

// The one way sprites, sprite frames and nine-patch sprites are made from image ids.
// Main thread only (textures are made there).
class MySprite {
public:
    // The texture of an image id: from the texture cache under the image's path, else decoded
    // from the resource pack (header restored) or, for an id without packed bytes, loaded from the
    // plain path. Null when there is no such image or it does not decode.
    static engine::Texture2D* getTexttureCacle(int imageId);
};
