#pragma once
#include <cstdint>
#include <string>
#include <vector>

// The files of downloaded pictures: writable directory + folder + "/" + Base64 of the URL + ".png".
// Base64 may contain '/', so a picture may sit in sub-folders of its own; a name part too long
// for the file system is cut into folders, and an address too long for any path is named by its
// start and a hash (with a log line).
namespace ImageCache {

std::string pathIn(const std::string& folder, const std::string& url);
// In the picture loader's folder, "imagecacle".
std::string pathFor(const std::string& url);
// Keeps `body` at `path` only when it decodes as a picture; written whole or not at all, with the
// folders it needs. False when nothing was stored.
bool store(const std::vector<std::uint8_t>& body, const std::string& path);

}  // namespace ImageCache
