/*
 * Runs a promotion as a chain of call-backs: loadAdvGame requests a JSON answer, onAnswer takes
 * the link, picture address and force flag from it, ImageAdvLoader turns the address into a local
 * file, and showPromotion puts the layer on the scene. Each step passes the scene reference on by
 * capture, so the shared instance stores just the server address. That address gets in through
 * setServer in normalized form, and while it is empty loadAdvGame does nothing.
 */
#include "AdvGame/AdvGameHelper.h"

#include <rapidjson/document.h>

#include <regex>

#include "AdvGame/AdvGameLayer.h"
#include "AdvGame/ImageAdvLoader.h"
#include "ParserData/JsonParse.h"
#include "ParserData/ParserJson.h"
#include "engine/base/Log.h"
#include "loading/DataLoader.h"
#include "util/Util.h"

namespace {

constexpr const char* kQuery = "/MiniGame/service/getadfull?platform=ANDROID&gameId=224&lang=";

// scheme, host (a name or a bracketed address), optional port, optional trailing slash.
const std::regex& serverPattern() {
    // Group 1 is the scheme, group 2 the host and group 4 the port digits; group 3 also holds the
    // colon, so it is not used for the number.
    static const std::regex pattern(R"(^(https?)://([A-Za-z0-9.-]+|\[[0-9A-Fa-f:.]+\])(:([0-9]{1,5}))?/?$)");
    return pattern;
}

// An answer without an integer "isforce" is treated as not forced.
int integerOrZero(const rapidjson::Value& object, const char* name) {
    const rapidjson::Value* value = ParserJson::getMember(object, name);
    // GetInt may be called only on an integer value, so the type is tested first. A JSON true or
    // "1" is not an integer and reads as 0.
    return value && value->IsInt() ? value->GetInt() : 0;
}

}  // namespace

AdvGameHelper* AdvGameHelper::getInstance() {
    static AdvGameHelper instance;
    return &instance;
}

std::optional<std::string> AdvGameHelper::normalizeServer(const std::string& baseUrl) {
    std::smatch parts;
    if (!std::regex_match(baseUrl, parts, serverPattern())) return std::nullopt;
    const int port = parts[4].matched ? std::stoi(parts[4].str()) : kDefaultPort;
    if (port < 1 || port > 65535) return std::nullopt;
    return parts[1].str() + "://" + parts[2].str() + ":" + std::to_string(port);
}

bool AdvGameHelper::setServer(const std::string& baseUrl) {
    std::optional<std::string> server = normalizeServer(baseUrl);
    if (!server) return false;
    getInstance()->mServer = std::move(*server);
    return true;
}

void AdvGameHelper::clearServer() { getInstance()->mServer.clear(); }

const std::string& AdvGameHelper::getServer() { return getInstance()->mServer; }

// The stored address never ends in "/" and kQuery begins with one, so the two join without a
// check.
std::string AdvGameHelper::requestUrl() { return getServer() + kQuery + Util::getLanguage() + "&orient=1"; }

void AdvGameHelper::loadAdvGame(engine::Node* scene) {
    if (!scene || getServer().empty()) return;
    DataLoader::loadData(
        requestUrl(), nullptr, [] { engine::log("promotion: the server did not answer; nothing shown"); },
        [scene = SceneRef(scene)](const char* body) { onAnswer(scene, body); });
}

void AdvGameHelper::onAnswer(const SceneRef& scene, const char* body) {
    rapidjson::Document answer;
    // The null test must come first: parseJson takes a string_view, which cannot be built from a
    // null pointer.
    if (!body || !parseJson(body, answer) || !answer.IsObject()) {
        engine::log("promotion: the answer is not a JSON object; nothing shown");
        return;
    }
    const std::string link = ParserJson::getMemberString(answer, "linkmarket");
    const std::string image = ParserJson::getMemberString(answer, "linkimage");
    if (image.empty()) {
        engine::log("promotion: the answer names no picture; nothing shown");
        return;
    }
    const int force = integerOrZero(answer, "isforce");
    // For a cached picture the call-back runs before loadImage returns, so showPromotion may run
    // inside this call.
    ImageAdvLoader::create()->loadImage(image, [scene, link, force](const std::string& path) { showPromotion(scene, path, link, force); });
}

void AdvGameHelper::showPromotion(const SceneRef& scene, const std::string& picturePath, const std::string& link,
                                  int force) {
    AdvGameLayer* layer = AdvGameLayer::create(picturePath, link, force, true);
    if (!layer) return;
    layer->setPosition({0, 0});
    scene->addChild(layer, kLayerZOrder);
}
