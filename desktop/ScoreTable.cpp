/*
 * Keeps the best score of each board in memory, backed by a JSON file of the form {"boards":
 * {name: score}}. The constructor loads the file once; after that, queries are answered from
 * memory, and submit() rewrites the whole file when a board's best changes.
 */
#include "desktop/ScoreTable.h"

#include <rapidjson/stringbuffer.h>
#include <rapidjson/writer.h>

#include "ParserData/JsonParse.h"
#include "desktop/SmallFile.h"
#include "engine/base/Log.h"
#include "engine/platform/FileUtils.h"

namespace desktop {
namespace {

using Writer = rapidjson::Writer<rapidjson::StringBuffer>;

void writeString(Writer& writer, const std::string& text) { writer.String(text.c_str(), static_cast<rapidjson::SizeType>(text.size())); }

}  // namespace

// No separator is added between the directory and the file name. _path has to be set before load()
// reads it.
ScoreTable::ScoreTable(std::string directory) : _path(std::move(directory) + kFileName) { load(); }

void ScoreTable::submit(const std::string& board, int score) {
    const auto it = _best.find(board);
    // With a best of 500, a score of 500 or 400 returns without touching the file, while 501 is
    // stored and saved. A board's first score is stored whatever its value, even zero or below.
    if (it != _best.end() && it->second >= score) return;
    _best[board] = score;
    save();
}

std::optional<int> ScoreTable::best(const std::string& board) const {
    const auto it = _best.find(board);
    if (it == _best.end()) return std::nullopt;
    return it->second;
}

std::string ScoreTable::socialScoresJson(const std::string& playerId) const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("data");
    writer.StartArray();
    // Without a score on this board, "data" stays an empty array.
    if (const std::optional<int> score = best(kSocialBoard)) {
        writer.StartObject();
        writer.Key("user");
        writer.StartObject();
        writer.Key("id");
        writeString(writer, playerId);
        writer.Key("name");
        writer.String("You");
        writer.EndObject();
        writer.Key("score");
        writer.Int(*score);
        writer.EndObject();
    }
    writer.EndArray();
    writer.EndObject();
    return buffer.GetString();
}

void ScoreTable::load() {
    if (!engine::FileUtils::instance().isFileExist(_path)) return;
    const std::optional<std::string> text = readSmallFile(_path, kMaxFileBytes);
    rapidjson::Document document;
    const rapidjson::Value* boards = nullptr;
    // The order matters: each test makes the next one valid, and indexing a missing member is an
    // error in RapidJSON. boards points into document, so it is usable only while document lives.
    if (text && parseJson(*text, document) && document.IsObject() && document.HasMember("boards")) boards = &document["boards"];
    if (!boards || !boards->IsObject()) {
        engine::log("Desktop: %s is not a score table; starting an empty one", _path.c_str());
        return;
    }
    for (const auto& entry : boards->GetObject()) {
        // Values that don't fit an int are skipped, and the next save leaves them out, since it
        // writes only what is in _best.
        if (entry.value.IsInt()) _best[std::string(entry.name.GetString(), entry.name.GetStringLength())] = entry.value.GetInt();
    }
}

void ScoreTable::save() const {
    rapidjson::StringBuffer buffer;
    Writer writer(buffer);
    writer.StartObject();
    writer.Key("boards");
    writer.StartObject();
    for (const auto& [board, score] : _best) {
        writeString(writer, board);
        writer.Int(score);
    }
    writer.EndObject();
    writer.EndObject();
    // A failed write is only logged: the new best stays in memory, and the next save writes the
    // full table again.
    if (!engine::FileUtils::instance().writeStringToFile(std::string(buffer.GetString()) + "\n", _path)) {
        engine::log("Desktop: can't save the score table %s", _path.c_str());
    }
}

}  // namespace desktop
