// The JSON readers: the parse helper, the score list, the social network's score answer and the
// members the promotion answer is read by.
#include "ParserData/JsonParse.h"
#include "ParserData/ParserJson.h"
#include "bridge/FBHelper.h"
#include "bridge/FBgetScoreDelegate.h"
#include "engine/base/AutoreleasePool.h"
#include "fuzz/FuzzSupport.h"

namespace {

class ScoreSink final : public FBgetScoreDelegate {
public:
    void onGetScores(engine::RefVector<ScoreModel>) override {}
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    static ScoreSink sink;
    const std::string text = fuzzsupport::text(data, size);
    rapidjson::Document document;
    if (parseJson(text, document)) {
        ParserJson::getMemberString(document, "linkmarket");
        ParserJson::getMemberString(document, "linkimage");
    }
    ParserJson::getListScore(text.c_str());
    FBHelper::getScores(&sink);
    FBHelper::getInstance()->onGetScores(1, text);
    engine::AutoreleasePool::instance().drain();
    return 0;
}
