// Hostile answers: bodies over the limit, endless bodies, trickles and huge header lines end in a
// clear error instead of exhausting memory or running for ever.
#include <gtest/gtest.h>

#include <chrono>
#include <ostream>
#include <string>

#include "engine/platform/HttpClient.h"
#include "tests/support/HttpFetch.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::HttpExchange;
using testsupport::HttpReply;

constexpr std::size_t kKiB = 1024;

// Each path stands for one kind of bad answer, so a test picks its case by the address alone.
HttpReply hostileRoutes(const HttpExchange& request) {
    HttpReply reply;
    if (request.path == "/big") {
        reply.body = std::string(256 * kKiB, 'b');
    } else if (request.path == "/endless") {
        reply.body = std::string(16 * kKiB, 'e');
        // The body has no end, so the transfer is over only when the client gives up.
        reply.ending = HttpReply::Ending::EndlessChunks;
    } else if (request.path == "/trickle") {
        reply.body = std::string(100, 't');
        // 100 bytes in 100 chunks makes one byte per chunk, and about ten seconds for the whole
        // answer.
        reply.chunks = 100;
        reply.chunkGap = 100ms;
    } else if (request.path == "/huge-header") {
        // 200 KiB is 204,800 bytes, twice the length at which the client gives up on a header
        // line.
        reply.headers = {"X-Huge: " + std::string(200 * kKiB, 'h')};
        reply.body = "unreachable";
    }
    return reply;
}

class HttpLimitsTest : public ::testing::Test {
protected:
    HttpResponse fetch(HttpRequest request) { return testsupport::fetchAndWait(client, std::move(request)); }
    HttpRequest get(const std::string& path) { return HttpRequest::get(server.url(path)); }

    // Declared before the client and therefore destroyed after it, so the server outlives the
    // client that talks to it.
    testsupport::LocalHttpServer server{hostileRoutes};
    engine::HttpClient client;
};

struct BodyCase {
    const char* name;
    const char* path;
    std::size_t requestLimit;  // 0: the client's default, lowered to clientLimit
    std::size_t clientLimit;
    bool succeeds;
};

// GoogleTest finds this by its name and prints the case's name in place of the struct's raw bytes.
void PrintTo(const BodyCase& c, std::ostream* out) { *out << c.name; }

class HttpBodyLimitTest : public HttpLimitsTest, public ::testing::WithParamInterface<BodyCase> {};

TEST_P(HttpBodyLimitTest, AnswerOverTheLimitFailsWithoutKeepingMore) {
    const BodyCase& c = GetParam();
    client.setMaxBodyBytes(c.clientLimit);
    HttpRequest request = get(c.path);
    // With 0 the request's field is left untouched, and the client's limit applies.
    if (c.requestLimit > 0) request.maxBodyBytes = c.requestLimit;
    // A limit on the request replaces the client's, even when it is higher: 512 KiB against 64 KiB
    // lets the 256 KiB body through.
    const std::size_t limit = c.requestLimit > 0 ? c.requestLimit : c.clientLimit;

    const HttpResponse response = fetch(std::move(request));
    EXPECT_EQ(response.succeeded, c.succeeds) << response.errorText;
    // Holds for failures too: part of the body may be kept, but no more than the limit.
    EXPECT_LE(response.body.size(), limit);
    if (!c.succeeds) {
        EXPECT_EQ(response.errorText, "Body limit: the answer is larger than " + std::to_string(limit) + " bytes");
    }
}

// The body of /big is 256 KiB, so a limit of exactly 256 KiB must pass and one of 64 KiB must
// fail. The endless body is tried against both kinds of limit, since its total length cannot be
// known in advance.
INSTANTIATE_TEST_SUITE_P(
    Cases, HttpBodyLimitTest,
    ::testing::Values(BodyCase{"AnnouncedOverRequestLimit", "/big", 64 * kKiB, 16 * kKiB * kKiB, false},
                      BodyCase{"ExactlyAtRequestLimit", "/big", 256 * kKiB, 16 * kKiB * kKiB, true},
                      BodyCase{"EndlessOverRequestLimit", "/endless", 64 * kKiB, 16 * kKiB * kKiB, false},
                      BodyCase{"EndlessOverClientDefault", "/endless", 0, 1024 * kKiB, false},
                      BodyCase{"RequestLimitAboveClientDefault", "/big", 512 * kKiB, 64 * kKiB, true}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(HttpLimitsTest, DefaultBodyLimitIsSixteenMegabytes) {
    EXPECT_EQ(client.getMaxBodyBytes(), 16 * kKiB * kKiB);
}

// One byte every 100 ms never trips the read time-out; the whole-answer deadline ends it.
TEST_F(HttpLimitsTest, SteadyTrickleEndsAtTheAnswerDeadline) {
    HttpRequest request = get("/trickle");
    // Fifty times the gap between two bytes, so only the deadline of 800 ms can end this, after
    // about eight bytes.
    request.readTimeout = 5s;
    request.answerTimeout = 800ms;
    const HttpResponse response = fetch(std::move(request));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.errorText, "Answer time-out: the whole answer took longer than 800 ms");
}

TEST_F(HttpLimitsTest, ClientAnswerTimeOutAppliesToRequestsWithoutOne) {
    // The setter counts in seconds while the error text counts in milliseconds, so 1 is reported
    // as 1000 ms.
    client.setTimeoutForAnswer(1);
    EXPECT_EQ(client.getTimeoutForAnswer(), 1);
    const HttpResponse response = fetch(get("/trickle"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.errorText, "Answer time-out: the whole answer took longer than 1000 ms");
}

TEST_F(HttpLimitsTest, HugeHeaderLineFailsWithAHeaderLimitError) {
    const HttpResponse response = fetch(get("/huge-header"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.errorText, "Header limit: a header line is longer than 102400 bytes");
    // The body that follows the header must not reach the caller.
    EXPECT_TRUE(response.body.empty());
}

}  // namespace
