/*
 * Chooses the resource tables for a language, fills the chosen text table from its string file and
 * answers lookups by id. initRes() sets the table pointers first because loadString() writes
 * through _strings; until then the getters give the empty string. Sound and image paths are the
 * same for either language, and only the texts differ.
 */
#include "resources/Res.h"

#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"
#include "resources/DataFiles.h"
#include "resources/PackIndexReader.h"
#include "resources/ResDefault.h"
#include "resources/Res_vn.h"
#include "resources/StringFileReader.h"

namespace {

// The bounds check shared by the getters: a null table or an id outside 0..count-1 gives one
// static empty string, so even a failed lookup can return a reference.
const std::string& entryAt(const std::string* table, int count, int id) {
    static const std::string none;
    if (table == nullptr || id < 0 || id >= count) return none;
    return table[id];
}

}  // namespace

Res* Res::getInstance() {
    static Res* const instance = new Res();
    return instance;
}

void Res::initRes(int lang) {
    _lang = lang;
    _images = ResDefault::R_Img.data();
    _sounds = ResDefault::R_Sound.data();
    _strings = lang == kLangVn ? Res_vn::R_String : ResDefault::R_String;
    loadString();
    loadZip();
}

const std::string& Res::getSound(int id) const { return entryAt(_sounds, ResDefault::kSoundCount, id); }
const std::string& Res::getImg(int id) const { return entryAt(_images, ResDefault::kImageCount, id); }
// Returned by value, unlike the paths, since loadString() can rewrite this table later.
std::string Res::getString(int id) const { return entryAt(_strings, ResDefault::kStringCount, id); }

int Res::findIdx(const std::string& path) const {
    for (int id = 0; id < ResDefault::kImageCount; ++id) {
        if (ResDefault::R_Img[id] == path) return id;
    }
    return -1;
}

void Res::loadString() {
    if (_strings == nullptr) return;
    const std::string file = _lang == kLangVn ? datafiles::kStringsVn : datafiles::kStrings;
    const std::vector<std::uint8_t> data = engine::FileUtils::instance().getDataFromFile(file);
    const std::vector<std::string> texts = StringFileReader::read(data, ResDefault::kStringCount, file);
    for (int id = 0; id < ResDefault::kStringCount; ++id) {
        // A short file clears the rest: with 10 texts read, ids 10 and up become empty rather than
        // keep texts from an earlier load.
        _strings[id] = static_cast<std::size_t>(id) < texts.size() ? texts[static_cast<std::size_t>(id)] : std::string();
    }
}

void Res::loadZip() { loadZipFromBinary(); }

void Res::loadZipFromBinary() {
    _listZip.clear();
    const std::vector<std::uint8_t> data = engine::FileUtils::instance().getDataFromFile(datafiles::kPackIndex);
    if (data.empty()) engine::log("Res: pack index %s is missing or empty", datafiles::kPackIndex);
    _listZip = PackIndexReader::read(data, datafiles::kPackIndex);
}

// The pointer is good only until loadZipFromBinary() next replaces the list that owns the entry.
const DataResZip* Res::getZip(int imageId) const {
    if (imageId < 0 || static_cast<std::size_t>(imageId) >= _listZip.size()) return nullptr;
    return _listZip[static_cast<std::size_t>(imageId)].get();
}
