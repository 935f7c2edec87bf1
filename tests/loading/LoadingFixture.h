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

    std::string url(const std::string& path) const { return server.url(path); }

    testsupport::LocalHttpServer server;
};

}  // namespace loadingtest
