/*
 * Runs a real engine::HttpClient against a LocalHttpServer on this machine, with routes() choosing
 * the reply from the request path. Answers come back through the MainThreadQueue, so a test has to
 * keep running that queue after sending or its call-back does not run. fetch() packs this up as
 * one blocking call: send, run frames, check the call-back, return the response. Tests that care
 * about the time between sending and answering use client.send themselves. The server and client
 * belong to the fixture and are new for each test, while the queue is reached through instance()
 * and shared.
 */
#include <gtest/gtest.h>

#include <chrono>
#include <future>
#include <optional>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"
#include "tests/support/Eventually.h"
#include "tests/support/LocalHttpServer.h"

namespace {

using namespace std::chrono_literals;
using engine::HttpRequest;
using engine::HttpResponse;
using testsupport::HttpExchange;
using testsupport::HttpReply;
using testsupport::LocalHttpServer;

std::string text(const std::vector<std::uint8_t>& bytes) { return std::string(bytes.begin(), bytes.end()); }

// Runs the main-thread queue, as the director does each frame, until done() holds.
template <typename Done>
bool runFramesUntil(Done done) {
    return testsupport::eventually(done, testsupport::runMainThreadQueue);
}

HttpReply routes(const HttpExchange& request) {
    HttpReply reply;
    if (request.path == "/hello") {
        reply.body = "hello world";
        reply.headers = {"X-Test: yes"};
    } else if (request.path == "/empty") {
        reply.body = "";
    } else if (request.path == "/slow") {
        // Ten seconds is far beyond the read time-outs used against this path (300 ms and 1 s), so
        // the client gives up first.
        reply.delay = 10s;
        reply.body = "too late";
    } else if (request.path == "/trickle") {
        reply.body = std::string(8, 't');
        reply.chunks = 8;
        // One byte per piece: the seven gaps between eight pieces add up to 1050 ms, while a
        // single silence lasts only 150 ms.
        reply.chunkGap = 150ms;
    } else if (request.path == "/hang-up") {
        reply.ending = HttpReply::Ending::CloseWithoutAnswer;
    } else if (request.path == "/cut") {
        reply.body = std::string(1000, 'c');
        reply.ending = HttpReply::Ending::CloseMidBody;
    } else if (request.path == "/echo") {
        // Method and body are joined so that one comparison in the test checks both.
        reply.body = request.method + " " + request.body;
    } else {
        reply.status = 404;
        reply.body = "not here";
    }
    return reply;
}

class HttpClientTest : public ::testing::Test {
protected:
    // Sends one request and waits for its answer, checking it arrives once and on this thread.
    HttpResponse fetch(HttpRequest request) {
        std::optional<HttpResponse> answer;
        int calls = 0;
        const auto mainThread = std::this_thread::get_id();
        // The call-back writes to locals of this function by reference, which is why the function
        // runs the queue itself instead of returning a future.
        client.send(std::move(request), [&](const HttpResponse& response) {
            ++calls;
            EXPECT_EQ(std::this_thread::get_id(), mainThread);
            answer = response;
        });
        EXPECT_TRUE(runFramesUntil([&] { return answer.has_value(); }));
        // One more run of the queue gives a wrongly queued second call-back the chance to raise
        // the count before it is checked.
        engine::MainThreadQueue::instance().runPending();
        EXPECT_EQ(calls, 1);
        // EXPECT_TRUE does not stop the function, so without an answer a default response is
        // returned and the optional is not read while empty.
        return answer.value_or(HttpResponse{});
    }

    HttpRequest get(const std::string& path) { return HttpRequest::get(server.url(path)); }

    // Declared before the client, so it is destroyed after it: the client goes away while its
    // server still exists.
    LocalHttpServer server{routes};
    engine::HttpClient client;
};

TEST_F(HttpClientTest, OkAnswerCarriesStatusBodyAndHeaders) {
    const HttpResponse response = fetch(get("/hello"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_EQ(text(response.body), "hello world");
    const std::string headers = text(response.headers);
    // Searching backwards from position 0 can match only at the start, so this tests for a prefix:
    // the header text begins with the status line.
    EXPECT_EQ(headers.rfind("HTTP/1.1 200 OK\r\n", 0), 0u);
    EXPECT_NE(headers.find("X-Test: yes\r\n"), std::string::npos);
    EXPECT_TRUE(response.errorText.empty());
    ASSERT_EQ(server.received().size(), 1u);
    EXPECT_EQ(server.received()[0].method, "GET");
}

// Does not use fetch(), because that checks the thread of the call-back but not that the answer
// waits in the queue.
TEST_F(HttpClientTest, AnswerWaitsForTheMainThreadQueue) {
    bool called = false;
    client.send(get("/hello"), [&](const HttpResponse&) { called = true; });
    ASSERT_TRUE(runFramesUntil([&] { return engine::MainThreadQueue::instance().pendingCount() > 0 || called; }));
    EXPECT_FALSE(called) << "the network thread must never call back itself";
    engine::MainThreadQueue::instance().runPending();
    EXPECT_TRUE(called);
}

// An error status is still a full answer: the code and body are kept and only succeeded turns
// false. Without any answer, as in the time-out test, statusCode is 0.
TEST_F(HttpClientTest, NotFoundIsAnUnsucceededAnswerWithItsBody) {
    const HttpResponse response = fetch(get("/missing"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 404);
    EXPECT_EQ(text(response.body), "not here");
    EXPECT_EQ(response.errorText, "HTTP status 404");
}

// At this level an empty body is a success; DataLoader, built for texts, reports the same reply as
// a failure.
TEST_F(HttpClientTest, EmptyBodySucceedsWithNoBytes) {
    const HttpResponse response = fetch(get("/empty"));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(response.statusCode, 200);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.headers.empty());
}

TEST_F(HttpClientTest, SilentServerFailsWithAReadTimeOut) {
    HttpRequest request = get("/slow");
    request.readTimeout = 300ms;
    const HttpResponse response = fetch(std::move(request));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_NE(response.errorText.find("Read time-out"), std::string::npos) << response.errorText;
}

// The read time-out limits silence, not the whole transfer: 8 pieces 150 ms apart outlast it.
TEST_F(HttpClientTest, SlowButSteadyAnswerOutlastsTheReadTimeOut) {
    HttpRequest request = get("/trickle");
    // The limit lies between one gap (150 ms) and the whole transfer (over 1 s), so a limit on
    // total time would fail this test.
    request.readTimeout = 700ms;
    const HttpResponse response = fetch(std::move(request));
    EXPECT_TRUE(response.succeeded) << response.errorText;
    EXPECT_EQ(text(response.body), std::string(8, 't'));
}

TEST_F(HttpClientTest, ClientReadTimeOutDefaultAppliesToRequestsWithoutOne) {
    // The setter takes seconds: 1 here appears as "1000 ms" in the error text below. The request
    // sets no readTimeout of its own, so this default applies.
    client.setTimeoutForRead(1);
    // A different value from the read limit, so that mixing the two up shows: a 15 s read limit
    // would let the 10 s answer through.
    client.setTimeoutForConnect(15);
    EXPECT_EQ(client.getTimeoutForRead(), 1);
    EXPECT_EQ(client.getTimeoutForConnect(), 15);
    const HttpResponse response = fetch(get("/slow"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_NE(response.errorText.find("1000 ms"), std::string::npos) << response.errorText;
}

struct BrokenAnswer {
    const char* path;
};

// Joins the fixture, for fetch() and the server, with gtest's parameter interface, for GetParam().
class HttpClientBrokenTest : public HttpClientTest, public ::testing::WithParamInterface<BrokenAnswer> {};

TEST_P(HttpClientBrokenTest, ClosedConnectionFailsWithAnErrorText) {
    const HttpResponse response = fetch(get(GetParam().path));
    EXPECT_FALSE(response.succeeded);
    EXPECT_FALSE(response.errorText.empty());
}

// gtest allows no hyphen in a parameter name, so the paths are mapped to plain words; adding 1 to
// the path skips its leading slash.
INSTANTIATE_TEST_SUITE_P(Endings, HttpClientBrokenTest, ::testing::Values(BrokenAnswer{"/hang-up"}, BrokenAnswer{"/cut"}),
                         [](const auto& info) { return std::string(info.param.path + 1) == "hang-up" ? "HangUp" : "CutBody"; });

TEST_F(HttpClientTest, RefusedConnectionFails) {
    int freePort;
    {
        // The inner scope destroys this server before the request is sent, which leaves a port
        // number that was just valid but has no listener.
        LocalHttpServer closed{routes};
        freePort = closed.port();
    }
    const HttpResponse response = fetch(HttpRequest::get("http://127.0.0.1:" + std::to_string(freePort) + "/"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_EQ(response.statusCode, 0);
    EXPECT_FALSE(response.errorText.empty());
}

TEST_F(HttpClientTest, PostSendsItsBodyAndHeaders) {
    const std::string payload = "a=1&b=two";
    HttpRequest request = HttpRequest::post(server.url("/echo"), std::vector<std::uint8_t>(payload.begin(), payload.end()));
    request.headers = {"Content-Type: application/x-www-form-urlencoded", "X-Game: gnatwing"};
    const HttpResponse response = fetch(std::move(request));
    EXPECT_TRUE(response.succeeded);
    EXPECT_EQ(text(response.body), "POST a=1&b=two");
    ASSERT_EQ(server.received().size(), 1u);
    // The echo reply holds only method and body, so the custom header is looked up in what the
    // server recorded.
    EXPECT_NE(server.received()[0].headers.find("X-Game: gnatwing"), std::string::npos);
}

TEST_F(HttpClientTest, OnlyWebAddressesAreFetched) {
    // A file address must fail through the normal call-back and bring no bytes, even where the
    // file exists.
    const HttpResponse response = fetch(HttpRequest::get("file:///etc/hostname"));
    EXPECT_FALSE(response.succeeded);
    EXPECT_TRUE(response.body.empty());
    EXPECT_FALSE(response.errorText.empty());
}

// Requests sent from several threads at once, slow and fast mixed, each answered exactly once.
TEST_F(HttpClientTest, ConcurrentRequestsFromManyThreadsAreEachAnsweredOnce) {
    constexpr int kThreads = 4;
    constexpr int kPerThread = 5;
    // Sized before any thread starts, so the elements stay in place while call-backs refer to
    // them.
    std::vector<int> calls(kThreads * kPerThread, 0);
    std::vector<std::string> bodies(calls.size());
    std::vector<std::thread> senders;
    for (int t = 0; t < kThreads; ++t) {
        // t is captured by value because the loop changes it while the threads run.
        senders.emplace_back([&, t] {
            for (int i = 0; i < kPerThread; ++i) {
                // Gives each request its own slot from 0 to 19, for example thread 2, request 3
                // gives 13. Multiples of 3 take the slow path, which makes 7 slow and 13 fast
                // requests.
                const int index = t * kPerThread + i;
                client.send(get(index % 3 == 0 ? "/trickle" : "/hello"), [&, index](const HttpResponse& response) {
                    ++calls[index];
                    bodies[index] = text(response.body);
                });
            }
        });
    }
    // The queue runs only after the senders have joined, so the vectors are written by this thread
    // alone and need no lock.
    for (auto& sender : senders) sender.join();
    ASSERT_TRUE(runFramesUntil([&] {
        for (int count : calls) {
            if (count == 0) return false;
        }
        return true;
    }));
    for (std::size_t index = 0; index < calls.size(); ++index) {
        EXPECT_EQ(calls[index], 1);
        EXPECT_EQ(bodies[index], index % 3 == 0 ? std::string(8, 't') : "hello world");
    }
}

TEST_F(HttpClientTest, ShutdownAbortsTransfersInFlightWithoutCallingBack) {
    bool called = false;
    client.send(get("/slow"), [&](const HttpResponse&) { called = true; });
    // Waits until the server has seen the request, so that shutdown meets a transfer really under
    // way.
    ASSERT_TRUE(runFramesUntil([&] { return !server.received().empty(); }));
    // Runs on another thread so that this one can put a time limit on it.
    auto stopped = std::async(std::launch::async, [&] { client.shutdown(); });
    ASSERT_EQ(stopped.wait_for(20s), std::future_status::ready) << "shutdown must not wait for the server";
    // An answer queued in spite of the shutdown would run here and set the flag.
    engine::MainThreadQueue::instance().runPending();
    EXPECT_FALSE(called);

    const HttpResponse again = fetch(get("/hello"));
    EXPECT_TRUE(again.succeeded) << "a send after shutdown starts the client again";
}

}  // namespace
