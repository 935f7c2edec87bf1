#pragma once
#include <string>

#include "engine/base/Ref.h"

// One entry of the screen manager's texture purge list: an image id and its cached file path.
class MyTexture : public engine::Ref {
public:
    // Autoreleased; the purge list retains it.
    static MyTexture* create(int id, const std::string& path);

    int getId() const { return _id; }
    const std::string& getPath() const { return _path; }

private:
    MyTexture(int id, std::string path) : _id(id), _path(std::move(path)) {}

    int _id;
    std::string _path;
};
