#pragma once
#include <rapidjson/document.h>

#include <string>

#include "bridge/ScoreModel.h"
#include "engine/base/RefVector.h"

// Reading the JSON that the Java side hands over (RapidJSON).
class ParserJson {
public:
    // The value's string; empty for null and for anything that is not a string.
    static std::string getString(const rapidjson::Value& value);

    // The member of an object; null when the value is not an object or has no such member.
    static const rapidjson::Value* getMember(const rapidjson::Value& object, const char* name);

    // The member's string; empty when the member is missing, null or not a string.
    static std::string getMemberString(const rapidjson::Value& object, const char* name);

    // A top-level array of score entries as ScoreModels; empty (and "Parse Err" logged) when the
    // text is not JSON, empty when it is not an array.
    static engine::RefVector<ScoreModel> getListScore(const char* json);

    // One score entry: {"score": int, "user": {"name": string, "id": string}}. Null for an entry
    // that is not an object or has no "user" object; a missing or non-integer score reads as 0.
    static ScoreModel* readScore(const rapidjson::Value& entry);
};
