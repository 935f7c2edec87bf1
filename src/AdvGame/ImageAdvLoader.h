#pragma once
#include <functional>
#include <string>
#include <vector>

#include "engine/base/Ref.h"

namespace engine {
struct HttpResponse;
}

// Fetches a promotion's picture into the "imgadv" cache of the writable directory, or takes it
// from there, and hands its local path to a call-back on the main thread. The picture request
// holds the loader until its answer has been handled, so a caller may let go of it at once.
class ImageAdvLoader : public engine::Ref {
public:
    using Callback = std::function<void(const std::string& path)>;

    // Autoreleased.
    static ImageAdvLoader* create();

    // A cached picture is delivered before this returns. Otherwise the picture is downloaded and
    // delivered once it has been kept whole in the cache; an answer other than 200, a body that
    // is not a picture, or a cache that cannot be written delivers nothing.
    void loadImage(const std::string& url, Callback callback);

    // The "imgadv" folder of the writable directory, under the picture cache's naming rule
    // (ImageCache.h); the loader creates the sub-folders.
    static std::string cachePathFor(const std::string& url);

private:
    ImageAdvLoader() = default;
    void startDownload();
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    bool keepInCache(const std::vector<unsigned char>& body) const;

    std::string _url;
    std::string _cachePath;
    Callback _callback;
};
