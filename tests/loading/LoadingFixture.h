#pragma once
#include <gtest/gtest.h>

#include <chrono>
#include <string>
#include <thread>

#include "tests/support/GameHarness.h"
#include "tests/support/LocalHttpServer.h"

namespace loadingtest {

using namespace std::chrono_literals;

// A headless director with a local HTTP server whose answers the test chooses by path.
class LoadingTest : public testsupport::DirectorTest {
protected:
    using Route = std::function<testsupport::HttpReply(const testsupport::HttpExchange&)>;

    explicit LoadingTest(Route route) : server(std::move(route)) {}

    // Runs frames until `done()` holds; false after 30 s.
    template <typename Done>
    bool stepUntil(Done done) {
        const auto deadline = std::chrono::steady_clock::now() + 30s;
        while (!done()) {
            if (std::chrono::steady_clock::now() > deadline) return false;
            step();
            std::this_thread::sleep_for(1ms);
        }
        return true;
    }

    std::string url(const std::string& path) const { return server.url(path); }

    testsupport::LocalHttpServer server;
};

}  // namespace loadingtest
