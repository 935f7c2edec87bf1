#pragma once
#include <cstdint>
#include <functional>
#include <string>
#include <vector>

#include "bridge/JavaStandIn.h"
#include "desktop/FrameSchedule.h"
#include "desktop/LinkAnswers.h"
#include "desktop/ScoreTable.h"
#include "desktop/TestAdNetwork.h"
#include "engine/host/HostApp.h"

namespace desktop {

struct PlatformOptions {
    AdsMode ads = AdsMode::Fill;
    LinkAnswers::Opener opener;  // null: links are only logged
};

// The phone's Java side as the desktop plays it: while it exists it is the bridges' stand-in, so
// every Java call the core makes that no JVM answers comes here, by class path, method name and
// signature. It answers the calls of its table and leaves the rest to be logged as missing. The
// answers that a phone gives later come a fixed number of frames after the call, counted by the
// frames it is told of (beforeFrame), so a seed or a replay repeats them. Main thread only.
class DesktopPlatform : public JavaStandIn, public engine::FrameObserver {
public:
    explicit DesktopPlatform(PlatformOptions options);
    ~DesktopPlatform() override;
    DesktopPlatform(const DesktopPlatform&) = delete;
    DesktopPlatform& operator=(const DesktopPlatform&) = delete;

    bool answer(const JavaMethod& method, const std::vector<JavaArgument>& arguments, JavaAnswer& result) override;
    void beforeFrame(std::uint64_t frame) override;

    const TestAdNetwork& ads() const { return _ads; }

    using Handler = std::function<void(const std::vector<JavaArgument>&, JavaAnswer&)>;
    struct Entry {
        const char* classPath;
        const char* name;
        const char* signature;
        Handler handler;
    };

private:
    std::vector<Entry> makeTable();
    const std::string& deviceId();
    void getSocialScores();
    void submitSocialScore(int score);
    void showLeaderBoard(const std::string& board);

    FrameSchedule _schedule;
    TestAdNetwork _ads;
    LinkAnswers _links;
    ScoreTable _scores;
    std::string _deviceId;  // made on the first request
    std::vector<Entry> _table;
};

}  // namespace desktop
