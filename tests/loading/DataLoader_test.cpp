/*
 * Checks DataLoader, which fetches a text and reports it through call-backs, against a local
 * server whose routes() picks the reply. load() records the call-backs of one request as a list of
 * events, so order and count are checked in one comparison. The outcome arrives only while frames
 * are run, but onStart has already run when loadData returns.
 */
#include "loading/DataLoader.h"

#include <optional>
#include <vector>

#include "loading/DownloadLimits.h"
#include "tests/loading/LoadingFixture.h"

namespace {

using testsupport::HttpExchange;
using testsupport::HttpReply;

HttpReply routes(const HttpExchange& request) {
    HttpReply reply;
    if (request.path == "/promo.json") {
        reply.body = "{\"apps\":[]}";
        reply.headers = {"X-Kind: promo"};
    } else if (request.path == "/too-big") {
        // One byte over the limit for texts, the smallest body that has to be refused.
        reply.body = std::string(DownloadLimits::maxBodyBytes(DownloadLimits::Kind::Text) + 1, 'x');
    } else if (request.path == "/empty") {
        reply.body = "";
    } else if (request.path == "/hang-up") {
        reply.ending = HttpReply::Ending::CloseWithoutAnswer;
    } else if (request.path == "/server-error") {
        reply.status = 500;
        reply.body = "oops";
    } else {
        reply.status = 404;
        reply.body = "not here";
    }
    return reply;
}

// What the call-backs of one request saw, in order.
struct Calls {
    std::vector<std::string> events;
    // Either outcome ends the request; an empty list or a lone "start" means it is still under
    // way.
    bool finished() const { return !events.empty() && events.back() != "start"; }
};

class DataLoaderTest : public loadingtest::LoadingTest {
protected:
    DataLoaderTest() : LoadingTest(routes) {}

    Calls load(const std::string& path) {
        Calls calls;
        DataLoader::loadData(
            url(path), [&] { calls.events.push_back("start"); }, [&] { calls.events.push_back("fail"); },
            [&](const char* body) { calls.events.push_back(std::string("data:") + body); });
        EXPECT_EQ(calls.events, std::vector<std::string>{"start"}) << "onStart runs inside the call";
        EXPECT_TRUE(stepUntil([&] { return calls.finished(); })) << path;
        // Extra frames let a second outcome show up in the list, where the caller's comparison
        // would catch it.
        step(3);  // nothing more arrives
        return calls;
    }
};

TEST_F(DataLoaderTest, BodyOrFailureOnce) {
    const struct {
        const char* path;
        const char* outcome;
    } cases[] = {
        {"/promo.json", "data:{\"apps\":[]}"},
        {"/missing", "fail"},
        {"/server-error", "fail"},
        {"/empty", "fail"},  // an empty body is no data
        {"/hang-up", "fail"},
        {"/too-big", "fail"},  // texts are answers of a few KB, not the client's 16 MB
    };
    for (const auto& c : cases) {
        EXPECT_EQ(load(c.path).events, (std::vector<std::string>{"start", c.outcome})) << c.path;
    }
    // One request for each case: a failure is not tried again.
    EXPECT_EQ(server.received().size(), std::size(cases));
}

TEST_F(DataLoaderTest, WithHeadersGivesTheHeaderTextThenTheBody) {
    std::optional<std::pair<std::string, std::string>> answer;
    // The start and failure call-backs may be null.
    DataLoader::loadDataWithH(url("/promo.json"), nullptr, nullptr,
                              [&](const char* headers, const char* body) { answer.emplace(headers, body); });
    ASSERT_TRUE(stepUntil([&] { return answer.has_value(); }));
    EXPECT_EQ(answer->first.rfind("HTTP/1.1 200 OK\r\n", 0), 0u) << answer->first;
    EXPECT_NE(answer->first.find("X-Kind: promo\r\n"), std::string::npos);
    EXPECT_EQ(answer->second, "{\"apps\":[]}");
}

}  // namespace
