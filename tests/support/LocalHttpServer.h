#pragma once
#include <atomic>
#include <chrono>
#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>
#include <vector>

namespace testsupport {

// A request as the server received it.
struct HttpExchange {
    std::string method;
    std::string path;
    std::string headers;
    std::string body;
};

// How the server answers one request.
struct HttpReply {
    // EndlessChunks: a chunked body that repeats `body` until the client hangs up (or 1 GiB).
    enum class Ending { Complete, CloseWithoutAnswer, CloseMidBody, EndlessChunks };

    int status = 200;
    std::vector<std::string> headers;
    std::string body;
    std::chrono::milliseconds delay{0};  // silence before the status line
    int chunks = 1;                      // the body is sent in this many pieces...
    std::chrono::milliseconds chunkGap{0};  // ...with this pause between them
    Ending ending = Ending::Complete;
    bool held = false;  // waits for releaseHeld() (or the server's end) before the delay
};

// A small HTTP/1.1 server on 127.0.0.1 (a free port) for tests: one thread accepts, one thread per
// connection answers through the handler, then closes the connection.
class LocalHttpServer {
public:
    using Handler = std::function<HttpReply(const HttpExchange&)>;

    explicit LocalHttpServer(Handler handler);
    ~LocalHttpServer();
    LocalHttpServer(const LocalHttpServer&) = delete;
    LocalHttpServer& operator=(const LocalHttpServer&) = delete;

    int port() const { return _port; }
    std::string url(const std::string& path) const;
    std::vector<HttpExchange> received() const;

    // Lets every answer held so far go on.
    void releaseHeld();
    // Answers waiting for releaseHeld() now.
    int heldCount() const;
    // The most requests that were being answered at one time. An exchange counts from its request
    // until its answer's last bytes are due, so a client that waits for one answer before sending
    // the next request is never counted twice.
    int maxConcurrent() const;

private:
    void acceptLoop();
    void serve(int connection);
    bool readRequest(int connection, HttpExchange& exchange);
    bool waitUnlessStopped(std::chrono::milliseconds duration);
    void answer(int connection, const HttpReply& reply);
    bool waitWhileHeld();
    void beginExchange();
    void endExchange(bool& ended);
    void sendEndlessChunks(int connection, const HttpReply& reply);

    Handler _handler;
    int _listener = -1;
    int _port = 0;
    std::atomic<bool> _stopping{false};
    mutable std::mutex _mutex;
    std::condition_variable _stopped;
    std::vector<HttpExchange> _received;
    int _releases = 0;     // how often releaseHeld() was called
    int _held = 0;
    int _concurrent = 0;
    int _maxConcurrent = 0;
    std::vector<std::thread> _connections;
    std::thread _acceptor;
};

}  // namespace testsupport
