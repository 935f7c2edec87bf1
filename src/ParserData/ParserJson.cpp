/*
 * Reads values from parsed JSON whose shape is not known in advance. RapidJSON's typed getters
 * require the matching type, so lookups go through getMember and getString, which answer with null
 * or empty text instead. readScore builds a model from one entry with them, and getListScore
 * applies it to each element of the array.
 */
#include "ParserData/ParserJson.h"

#include "ParserData/JsonParse.h"
#include "engine/base/Log.h"

std::string ParserJson::getMemberString(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = getMember(object, name);
    return value ? getString(*value) : std::string();
}

const rapidjson::Value* ParserJson::getMember(const rapidjson::Value& object, const char* name) {
    // HasMember and [] rather than iterators, whose comparison is ambiguous to C++20 compilers.
    if (!object.IsObject() || !object.HasMember(name)) return nullptr;
    return &object[name];
}

std::string ParserJson::getString(const rapidjson::Value& value) {
    if (!value.IsString()) return {};
    // Passing the length keeps a NUL character that the JSON text wrote as an escape.
    return std::string(value.GetString(), value.GetStringLength());
}

ScoreModel* ParserJson::readScore(const rapidjson::Value& entry) {
    const rapidjson::Value* user = getMember(entry, "user");
    if (!user || !user->IsObject()) return nullptr;
    ScoreModel* model = ScoreModel::create();
    const rapidjson::Value* score = getMember(entry, "score");
    // IsInt holds only for whole numbers that fit an int, so 12.5 and 3000000000 both read as 0.
    model->score = score && score->IsInt() ? score->GetInt() : 0;
    model->name = getMemberString(*user, "name");
    model->userId = getMemberString(*user, "id");
    return model;
}

engine::RefVector<ScoreModel> ParserJson::getListScore(const char* json) {
    engine::RefVector<ScoreModel> scores;
    rapidjson::Document document;
    if (!json || !parseJson(json, document)) {
        engine::log("Parse Err");
        return scores;
    }
    if (!document.IsArray()) return scores;
    for (const auto& entry : document.GetArray()) {
        // Entries without a user object are skipped, so the list keeps the array's order but may
        // be shorter.
        if (ScoreModel* model = readScore(entry)) scores.pushBack(model);
    }
    return scores;
}
