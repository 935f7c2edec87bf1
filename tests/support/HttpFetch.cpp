#include "HttpFetch.h"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <thread>

#include "engine/base/MainThreadQueue.h"

namespace testsupport {

engine::HttpResponse fetchAndWait(engine::HttpClient& client, engine::HttpRequest request) {
    using namespace std::chrono_literals;
    std::optional<engine::HttpResponse> answer;
    client.send(std::move(request), [&](const engine::HttpResponse& response) { answer = response; });
    const auto deadline = std::chrono::steady_clock::now() + 60s;
    while (!answer && std::chrono::steady_clock::now() < deadline) {
        engine::MainThreadQueue::instance().runPending();
        std::this_thread::sleep_for(2ms);
    }
    EXPECT_TRUE(answer.has_value()) << "no answer within 60 s";
    return answer.value_or(engine::HttpResponse{});
}

}  // namespace testsupport
