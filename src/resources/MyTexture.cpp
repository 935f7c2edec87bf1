/*
 * Creates the entry with new and leaves its release to the autorelease pool.
 */
#include "resources/MyTexture.h"

MyTexture* MyTexture::create(int id, const std::string& path) {
    auto* texture = new MyTexture(id, path);
    texture->autorelease();
    return texture;
}
