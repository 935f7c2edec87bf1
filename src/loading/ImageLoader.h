#pragma once
#include <functional>
#include <string>

#include "engine/base/Ref.h"
#include "engine/base/RefPtr.h"
#include "engine/math/Geometry.h"
#include "loading/ImageScale.h"

namespace engine {
class Node;
class Sprite;
class Texture2D;
struct HttpResponse;
}  // namespace engine

// Puts a picture from the network on a node that is on screen: from the cache file when there is
// one, else downloaded through ManagerImageLoader's queue and stored first. The loader follows its
// node's presence on screen and drops a downloaded picture once the node has left; a newer request
// for the same node detaches the older one, which ends without touching the node. Main thread,
// except startDownload().
class ImageLoader : public engine::Ref {
public:
    using Callback = std::function<void()>;
    // The target and a new sprite made from the stored picture, before the picture is applied.
    using LoadedCallback = std::function<void(engine::Node* target, engine::Sprite* picture)>;

    // Autoreleased, with one more reference that is the loader's own until it ends.
    static ImageLoader* create();
    ~ImageLoader() override;

    // A plain picture into the sprite `node`, scaled into `boxSize`. Null `node` does nothing.
    static void loadImage(const std::string& url, engine::Node* node, const engine::Size& boxSize, int scaleType,
                          Callback onStart, Callback onFail, LoadedCallback onLoaded);
    static void loadImage(const std::string& url, engine::Node* node, const engine::Size& boxSize, int scaleType);
    // A round picture: `node` is a clipping node whose first sprite child gets the picture, scaled
    // to fit a circle of `radius`.
    static void loadCircleImage(const std::string& url, engine::Node* node, float radius, int scaleType,
                                Callback onStart, Callback onFail, LoadedCallback onLoaded);
    static void loadCircleImage(const std::string& url, engine::Node* node, float radius, int scaleType);

    // Worker thread: serves the request from the cache file if it has appeared, else sends it.
    void startDownload();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    // The download can no longer end well: no call-back runs, the node is let go, the loader ends
    // when its answer comes (or at once when it has none in flight).
    void cancel(bool downloadInFlight);

private:
    ImageLoader() = default;
    static void load(ImageLoader* loader, bool circle, const std::string& url, engine::Node* node,
                     const engine::Size& box, int scaleType, Callback onStart, Callback onFail, LoadedCallback onLoaded);
    void processDataNew(bool fromDownload, const std::string& path);
    void processImageNormalNew(bool fromDownload, const std::string& path);
    // False when the picture did not load and the loader goes on with it.
    bool processImageCircleNew(bool fromDownload, const std::string& path);
    void replaceBrokenFile(bool fromDownload, const std::string& path);
    void applyTexture(engine::Texture2D* texture, bool fromDownload, const std::string& path);
    void callOnLoaded(const std::string& path);
    void finishDownload();
    void setCallbackImageExit();
    void clearNodeCallback();
    void onImageEnter();
    void onImageExit();
    // Lets go of the node and drops the loader's own reference, once.
    void end();

    int isCircle = 0;
    int scaleType = SCALE_STRETCH;
    std::string url;
    std::string cachePath;  // set before the loader is queued; read by the worker
    Callback onStart;
    Callback onFail;
    LoadedCallback onLoaded;
    float boxWidth = 0, boxHeight = 0;
    bool inScene = false;
    engine::Node* target = nullptr;
    engine::RefPtr<engine::Node> heldTarget;
    bool cancelled = false;
    bool ended = false;
};
