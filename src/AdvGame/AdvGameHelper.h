#pragma once
#include <optional>
#include <string>

#include "engine/base/RefPtr.h"
#include "engine/scene/Node.h"

// Starts a cross-promotion over a scene: asks the promotion server which game to promote, fetches
// its picture (ImageAdvLoader) and adds an AdvGameLayer to the scene. Every failure on the way
// (no server set, a failed request, an unreadable answer, no picture) shows nothing. Main thread.
class AdvGameHelper {
public:
    static AdvGameHelper* getInstance();

    // Ignored when `scene` is null or no server is set.
    static void loadAdvGame(engine::Node* scene);

    // A server base address in its stored form: "http://host" or "https://host:port", port 7982
    // when none is given, a trailing "/" dropped; nothing for anything else (paths, user names).
    static std::optional<std::string> normalizeServer(const std::string& baseUrl);
    // False, leaving the setting as it was, when normalizeServer refuses the address.
    static bool setServer(const std::string& baseUrl);
    static void clearServer();
    static const std::string& getServer();
    static std::string requestUrl();

    static constexpr int kDefaultPort = 7982;
    static constexpr int kLayerZOrder = 2000;

private:
    AdvGameHelper() = default;
    using SceneRef = engine::RefPtr<engine::Node>;
    // The scene is held by the promotion's pending steps, not by the helper, so it lives as long as
    // a promotion may still be added to it and two promotions over two scenes keep their own.
    static void onAnswer(const SceneRef& scene, const char* body);
    static void showPromotion(const SceneRef& scene, const std::string& picturePath, const std::string& link, int force);

    std::string mServer;
};
