/*
 * Answers the core's calls to Java by looking each one up in a fixed table and passing its
 * arguments to the ads, link, score or device id code behind it. A plain question is answered at
 * once through the JavaAnswer, while the social score calls queue their callback on _schedule, the
 * queue that _ads is given too. beforeFrame moves that queue on, so without it no queued answer
 * arrives. The object registers itself with JniCall when built and withdraws when destroyed.
 */
#include "desktop/DesktopPlatform.h"

#include <cstring>

#include "bridge/FBHelper.h"
#include "bridge/JavaClasses.h"
#include "bridge/JniCall.h"
#include "bridge/NativeCallbacks.h"
#include "desktop/DeviceIdentity.h"
#include "desktop/PlatformToast.h"
#include "engine/platform/FileUtils.h"

using javaclass::kAdsHelper;
using javaclass::kFBHelper;
using javaclass::kGGHelper;
using javaclass::kGameActivity;
using javaclass::kGameHelper;

namespace desktop {
namespace {

int intAt(const std::vector<JavaArgument>& arguments, std::size_t i) { return static_cast<int>(arguments[i].number); }

const std::string& textAt(const std::vector<JavaArgument>& arguments, std::size_t i) { return arguments[i].text; }

}  // namespace

// _schedule is declared before _ads, so it is already built when it is passed on here. The table's
// handlers keep `this`, which stays right because the class can't be copied.
DesktopPlatform::DesktopPlatform(PlatformOptions options)
    : _ads(options.ads, _schedule),
      _links(std::move(options.opener)),
      _scores(engine::FileUtils::instance().getWritablePath()),
      _table(makeTable()) {
    // By now every member is built, so the first call to arrive finds a full table.
    JniCall::setStandIn(this);
}

// The body runs before the members are destroyed, so the registration is gone before the table and
// the scores are.
DesktopPlatform::~DesktopPlatform() { JniCall::setStandIn(nullptr); }

// The calls answered, each by the signature the core's bridges use; JniCall has checked that the
// arguments fit it.
std::vector<DesktopPlatform::Entry> DesktopPlatform::makeTable() {
    using Args = const std::vector<JavaArgument>&;
    // Handlers read arguments by position, so a changed signature needs its indexes changed too.
    // Some leave arguments unused: showAdFull its boolean, shareImg its second string. kGGHelper's
    // submitScore brings the score first and the board second, but ScoreTable::submit takes the
    // board first, hence the indexes 1 and 0.
    return {
        {kAdsHelper, "showAdFull", "(IZ)V", [this](Args a, JavaAnswer&) { _ads.showFull(intAt(a, 0)); }},
        {kAdsHelper, "showGift", "(I)V", [this](Args a, JavaAnswer&) { _ads.showGift(intAt(a, 0)); }},
        {kAdsHelper, "loadFullIfNeed", "(I)V", [](Args, JavaAnswer&) {}},  // the test network has nothing to preload
        {kAdsHelper, "loadGiftIfNeed", "(I)V", [](Args, JavaAnswer&) {}},
        {kAdsHelper, "isGiftForShow", "()Z", [this](Args, JavaAnswer& r) { r.boolean = _ads.hasGift(); }},
        {kAdsHelper, "showBanner", "(I)V", [this](Args, JavaAnswer&) { _ads.showBanner(); }},
        {kAdsHelper, "hideBanner", "()V", [this](Args, JavaAnswer&) { _ads.hideBanner(); }},
        {kAdsHelper, "isSHowbanner", "()Z", [this](Args, JavaAnswer& r) { r.boolean = _ads.isBannerShown(); }},
        {kAdsHelper, "getHeightBanner", "()I", [this](Args, JavaAnswer& r) { r.integer = _ads.bannerHeight(); }},
        {kGameHelper, "shareApp", "()V", [this](Args, JavaAnswer&) { _links.share(); }},
        {kGameHelper, "shareImg", "(Ljava/lang/String;Ljava/lang/String;)V", [this](Args a, JavaAnswer&) { _links.shareImage(textAt(a, 0)); }},
        {kGameHelper, "rate", "()V", [this](Args, JavaAnswer&) { _links.rate(); }},
        {kGameHelper, "gotoStore", "(Ljava/lang/String;)V", [this](Args a, JavaAnswer&) { _links.gotoStore(textAt(a, 0)); }},
        {kGameHelper, "openWeb", "(Ljava/lang/String;)V", [this](Args a, JavaAnswer&) { _links.openWeb(textAt(a, 0)); }},
        {kGameHelper, "callPhone", "(Ljava/lang/String;)V", [this](Args a, JavaAnswer&) { _links.callPhone(textAt(a, 0)); }},
        {kGGHelper, "submitScore", "(ILjava/lang/String;)V", [this](Args a, JavaAnswer&) { _scores.submit(textAt(a, 1), intAt(a, 0)); }},
        {kGGHelper, "showLeaderBoard", "(Ljava/lang/String;)V", [this](Args a, JavaAnswer&) { showLeaderBoard(textAt(a, 0)); }},
        {kFBHelper, "isLogin", "()Z", [](Args, JavaAnswer& r) { r.boolean = true; }},  // the local table needs no account
        {kFBHelper, "getScores", "()V", [this](Args, JavaAnswer&) { getSocialScores(); }},
        {kFBHelper, "submitScore", "(I)V", [this](Args a, JavaAnswer&) { submitSocialScore(intAt(a, 0)); }},
        {kGameActivity, "getDeviceId", "()Ljava/lang/String;", [this](Args, JavaAnswer& r) { r.text = deviceId(); }},
    };
}

bool DesktopPlatform::answer(const JavaMethod& method, const std::vector<JavaArgument>& arguments, JavaAnswer& result) {
    for (const Entry& entry : _table) {
        // All three texts are compared by content, not by pointer. The name alone would not do:
        // submitScore stands in the table twice, for two classes and with different signatures.
        if (std::strcmp(entry.classPath, method.classPath) == 0 && std::strcmp(entry.name, method.name) == 0 &&
            std::strcmp(entry.signature, method.signature) == 0) {
            entry.handler(arguments, result);
            return true;
        }
    }
    // Nothing ran and `result` is as the caller left it.
    return false;
}

// Empty means not asked for yet. Later calls return the same text for the whole run, even if it
// could not be stored on disk.
const std::string& DesktopPlatform::deviceId() {
    if (_deviceId.empty()) _deviceId = DeviceIdentity::idIn(engine::FileUtils::instance().getWritablePath());
    return _deviceId;
}

// The list reaches FBHelper's result handler directly, on this (the main) thread: its callback
// takes a Java string, which only a JVM can make.
void DesktopPlatform::getSocialScores() {
    // The JSON is built now and kept by the lambda, so a score submitted before the answer is due
    // does not appear in it.
    _schedule.after(TestAdNetwork::kAnswerFrames, [json = _scores.socialScoresJson(deviceId())] {
        FBHelper::getInstance()->onGetScores(1, json);
    });
}

void DesktopPlatform::submitSocialScore(int score) {
    // The score goes into the table at once; only the confirmation waits.
    _scores.submit(ScoreTable::kSocialBoard, score);
    // Without a JVM there is no JNI environment or class to pass, hence the two nulls.
    _schedule.after(TestAdNetwork::kAnswerFrames, [score] { Java_com_games_helper_fb_FBHelper_onSubmitScore(nullptr, nullptr, score); });
}

void DesktopPlatform::showLeaderBoard(const std::string& board) {
    // The choice below tests whether there is a score, not its value: a best of 0 reads "best 0".
    const std::optional<int> best = _scores.best(board);
    platformToast("Leaderboard " + board + ": " + (best ? "best " + std::to_string(*best) : std::string("no score yet")));
}

// Due answers run before the frame does. A call made later in frame 10 is due kAnswerFrames after
// 10.
void DesktopPlatform::beforeFrame(std::uint64_t frame) {
    _schedule.runDue(frame);
}

}  // namespace desktop
