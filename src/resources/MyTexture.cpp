/*
 * Creates purge list entries; a failed allocation passes null to handOut.
 */
#include "resources/MyTexture.h"

#include <new>

#include "engine/base/HandOut.h"

MyTexture* MyTexture::create(int id, const std::string& path) {
    return engine::handOut(new (std::nothrow) MyTexture(id, path));
}
