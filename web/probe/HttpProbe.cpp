// The engine's HTTP client alone in a page, for the browser tests: every argument is one request,
// "NAME METHOD URL MAX_BODY CONNECT_MS READ_MS ANSWER_MS" (0: the client's default; METHOD GET, POST, or
// WORKER for a GET sent from another thread). Each answer is printed as it comes, in the order the
// client hands them to the main thread, then "done" once every request has had its one answer.
#include <emscripten/emscripten.h>

#include <chrono>
#include <optional>
#include <cstdio>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "engine/base/MainThreadQueue.h"
#include "engine/platform/HttpClient.h"

namespace {

struct ProbeCase {
    std::string name;
    std::string method;
    engine::HttpRequest request;
};

double startMs = 0;
std::size_t expected = 0;
std::size_t answered = 0;

std::optional<ProbeCase> parseCase(const std::string& text) {
    std::istringstream fields(text);
    ProbeCase probe;
    std::string url;
    std::size_t maxBody = 0;
    long connectMs = 0, readMs = 0, answerMs = 0;
    if (!(fields >> probe.name >> probe.method >> url >> maxBody >> connectMs >> readMs >> answerMs)) return std::nullopt;
    probe.request = probe.method == "POST" ? engine::HttpRequest::post(url, {'p', 'o', 's', 't'}) : engine::HttpRequest::get(url);
    if (probe.method == "POST") probe.request.headers.push_back("Content-Type: text/plain");
    if (maxBody > 0) probe.request.maxBodyBytes = maxBody;
    if (connectMs > 0) probe.request.connectTimeout = std::chrono::milliseconds(connectMs);
    if (readMs > 0) probe.request.readTimeout = std::chrono::milliseconds(readMs);
    if (answerMs > 0) probe.request.answerTimeout = std::chrono::milliseconds(answerMs);
    return probe;
}

void send(const std::string& name, engine::HttpRequest request) {
    engine::HttpClient::getInstance().send(std::move(request), [name](const engine::HttpResponse& answer) {
        std::printf("answer %s ms=%.0f ok=%d status=%ld body=%zu error=%s\n", name.c_str(), emscripten_get_now() - startMs,
                    answer.succeeded ? 1 : 0, answer.statusCode, answer.body.size(), answer.errorText.c_str());
        if (++answered == expected) std::printf("done %zu\n", answered);
    });
}

void runQueued() { engine::MainThreadQueue::instance().runPending(); }

}  // namespace

int main(int argc, char** argv) {
    std::vector<ProbeCase> cases;
    for (int i = 1; i < argc; ++i) {
        std::optional<ProbeCase> probe = parseCase(argv[i]);
        if (!probe) {
            std::printf("refused %s\n", argv[i]);
            return 2;
        }
        cases.push_back(std::move(*probe));
    }
    expected = cases.size();
    startMs = emscripten_get_now();
    std::vector<std::thread> workers;
    for (ProbeCase& probe : cases) {
        if (probe.method == "WORKER") {
            workers.emplace_back([name = probe.name, request = std::move(probe.request)]() mutable { send(name, std::move(request)); });
        } else {
            send(probe.name, std::move(probe.request));
        }
    }
    for (std::thread& worker : workers) worker.detach();
    // Answers reach the main thread's queue, which the game's director runs every frame.
    emscripten_set_main_loop(&runQueued, 0, 0);
    return 0;
}
