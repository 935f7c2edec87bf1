/*
 * Turns the callback of HttpClient::send into a plain return value, by running the main-thread
 * queue between polls until the callback has stored its response.
 */
#include "HttpFetch.h"

#include <gtest/gtest.h>

#include <optional>

#include "Eventually.h"

namespace testsupport {

engine::HttpResponse fetchAndWait(engine::HttpClient& client, engine::HttpRequest request) {
    std::optional<engine::HttpResponse> answer;
    client.send(std::move(request), [&](const engine::HttpResponse& response) { answer = response; });
    EXPECT_TRUE(eventually([&] { return answer.has_value(); }, runMainThreadQueue)) << "no answer";
    return answer.value_or(engine::HttpResponse{});
}

}  // namespace testsupport
