#pragma once
#include <memory>
#include <string>
#include <vector>

#include "resources/DataResZip.h"

// The resource tables: sound and image paths and texts by id, and the pack index that says where
// each image id's bytes are stored. Made on first use, never destroyed. Main thread only.
class Res {
public:
    static constexpr int kLangVn = 1;

    static Res* getInstance();

    // Chooses the tables (Vietnamese texts when lang is kLangVn), then reads the string file and
    // the pack index.
    void initRes(int lang);

    // The entry at that id; the empty string for an id outside its table or before initRes chose
    // the tables. Image paths are asked for by every sprite made: returned without a copy, valid
    // while the process runs.
    const std::string& getSound(int id) const;
    const std::string& getImg(int id) const;
    std::string getString(int id) const;

    // The first image id whose path equals `path`, or -1.
    int findIdx(const std::string& path) const;

    // Refills the chosen text table from its string file.
    void loadString();
    void loadZip();
    // Replaces the pack index with the records of the index file.
    void loadZipFromBinary();

    // The pack index entry of an image id, or null when the index has no record for it.
    const DataResZip* getZip(int imageId) const;
    std::size_t getZipCount() const { return _listZip.size(); }
    int getLang() const { return _lang; }

private:
    Res() = default;

    const std::string* _sounds = nullptr;
    const std::string* _images = nullptr;
    std::string* _strings = nullptr;
    std::vector<std::unique_ptr<DataResZip>> _listZip;
    int _lang = 0;
};
