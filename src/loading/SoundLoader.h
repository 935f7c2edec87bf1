#pragma once
#include <functional>
#include <string>

namespace engine {
struct HttpResponse;
}

// A one-shot download of a sound file, stored as "<soundId>.mp3" in a folder of the writable
// directory; a later download with the same id replaces the file. The file is written whole or
// not at all. Owned by the HTTP client's answer handler, like DataLoader. Main thread.
class SoundLoader {
public:
    using Callback = std::function<void()>;
    using SavedCallback = std::function<void(const std::string& path)>;

    static void loadSound(const std::string& url, int soundId, Callback onStart, Callback onFail, SavedCallback onSaved);
    // Where sound `soundId` is stored.
    static std::string pathFor(int soundId);

private:
    SoundLoader() = default;
    static void startDownload(SoundLoader* loader, const std::string& url);
    void onHttpRequestCompleted(const engine::HttpResponse& response);
    bool store(const engine::HttpResponse& response, const std::string& path) const;

    int soundId = 0;
    Callback onStart;
    Callback onFail;
    SavedCallback onSaved;
};
