#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The files of downloaded pictures: writable directory + "imagecacle/" + Base64 of the URL + ".png".
// Base64 may contain '/', so a picture may sit in sub-folders of its own.
namespace ImageCache {

std::string pathFor(const std::string& url);
// Keeps `body` at `path` only when it decodes as a picture; written whole or not at all, with the
// folders it needs. False when nothing was stored.
bool store(const std::vector<std::uint8_t>& body, const std::string& path);

}  // namespace ImageCache
