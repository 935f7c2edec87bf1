/*
 * Serves canned HTTP answers over loopback sockets, with control over timing, piece size and how
 * the connection ends. The accept thread starts one thread per connection, and that thread reads a
 * single request, records it, asks the handler for a reply and plays the reply out. The mutex
 * guards the recorded requests and the counters, and one condition variable serves both shutdown
 * and the release of held answers. Threads that wait for input poll in short slices and recheck
 * the stop flag, so the destructor can join them.
 */
#include "LocalHttpServer.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <poll.h>
#include <sys/socket.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <stdexcept>

namespace testsupport {
namespace {

// The longest a loop waiting for input goes before it looks at _stopping again.
constexpr int kPollMs = 20;
// Bounds an endless answer whose client never hangs up.
constexpr std::size_t kMaxEndlessBytes = std::size_t{1} << 30;

const char* reasonPhrase(int status) {
    switch (status) {
        case 200: return "OK";
        case 404: return "Not Found";
        case 500: return "Internal Server Error";
        default: return "Status";
    }
}

// Also true when the peer has hung up, in which case the recv that follows reports it. A timeout
// gives false and the callers loop.
bool readable(int fd) {
    pollfd entry{fd, POLLIN, 0};
    return poll(&entry, 1, kPollMs) > 0;
}

bool sendAll(int fd, const std::string& bytes) {
    std::size_t sent = 0;
    while (sent < bytes.size()) {
        // send may take only part of the bytes, hence the loop. MSG_NOSIGNAL turns a closed peer
        // into an error return instead of a SIGPIPE that would end the test process.
        const ssize_t n = ::send(fd, bytes.data() + sent, bytes.size() - sent, MSG_NOSIGNAL);
        if (n <= 0) return false;
        sent += static_cast<std::size_t>(n);
    }
    return true;
}

// Without the header the result is 0, so the request is complete at its blank line. strtoul skips
// the space after the colon and stops at the line end: "Content-Length: 12" gives 12.
std::size_t contentLength(const std::string& headers) {
    for (const char* name : {"Content-Length:", "content-length:"}) {
        const auto at = headers.find(name);
        if (at != std::string::npos) return std::strtoul(headers.c_str() + at + std::string(name).size(), nullptr, 10);
    }
    return 0;
}

}  // namespace

LocalHttpServer::LocalHttpServer(Handler handler) : _handler(std::move(handler)) {
    _listener = socket(AF_INET, SOCK_STREAM, 0);
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    // Port 0 makes the kernel pick a free one, and getsockname below reads back which it was.
    address.sin_port = 0;
    socklen_t length = sizeof address;
    if (_listener < 0 || bind(_listener, reinterpret_cast<sockaddr*>(&address), sizeof address) != 0 ||
        listen(_listener, 16) != 0 || getsockname(_listener, reinterpret_cast<sockaddr*>(&address), &length) != 0) {
        throw std::runtime_error("LocalHttpServer: cannot listen on 127.0.0.1");
    }
    _port = ntohs(address.sin_port);
    // Started last, because the loop uses the listener at once.
    _acceptor = std::thread(&LocalHttpServer::acceptLoop, this);
}

LocalHttpServer::~LocalHttpServer() {
    {
        // The flag changes under the mutex so that a waiter cannot check it, miss the notification
        // and then sleep on. The lock must be gone before the joins, since connection threads need
        // it to finish.
        std::lock_guard lock(_mutex);
        _stopping = true;
    }
    _stopped.notify_all();
    _acceptor.join();
    // Only the accept thread adds to this list, so once it is joined the list can be walked
    // without the lock.
    for (auto& connection : _connections) connection.join();
    close(_listener);
}

std::string LocalHttpServer::url(const std::string& path) const {
    return "http://127.0.0.1:" + std::to_string(_port) + path;
}

std::vector<HttpExchange> LocalHttpServer::received() const {
    std::lock_guard lock(_mutex);
    return _received;
}

void LocalHttpServer::releaseHeld() {
    {
        std::lock_guard lock(_mutex);
        // A counter rather than a flag: each held answer compares it with the value it saw on
        // arrival, so a release frees those already waiting and not later ones.
        ++_releases;
    }
    _stopped.notify_all();
}

int LocalHttpServer::heldCount() const {
    std::lock_guard lock(_mutex);
    return _held;
}

int LocalHttpServer::maxConcurrent() const {
    std::lock_guard lock(_mutex);
    return _maxConcurrent;
}

void LocalHttpServer::acceptLoop() {
    while (!_stopping) {
        if (!readable(_listener)) continue;
        const int connection = accept(_listener, nullptr, nullptr);
        if (connection < 0) continue;
        std::lock_guard lock(_mutex);
        _connections.emplace_back(&LocalHttpServer::serve, this, connection);
    }
}

void LocalHttpServer::serve(int connection) {
    HttpExchange exchange;
    if (readRequest(connection, exchange)) {
        {
            std::lock_guard lock(_mutex);
            // Recorded before the handler runs, so a client that has its answer will find its
            // request in received().
            _received.push_back(exchange);
        }
        beginExchange();
        answer(connection, _handler(exchange));
    }
    close(connection);
}

bool LocalHttpServer::readRequest(int connection, HttpExchange& exchange) {
    std::string data;
    std::size_t headerEnd = std::string::npos;
    std::size_t wanted = 0;
    while (!_stopping) {
        // Complete once the headers, the four bytes of the blank line and the body are in: headers
        // ending at 60 with a body of 12 need 76 bytes.
        if (headerEnd != std::string::npos && data.size() >= headerEnd + 4 + wanted) break;
        if (!readable(connection)) continue;
        char buffer[4096];
        const ssize_t n = recv(connection, buffer, sizeof buffer, 0);
        if (n <= 0) return false;
        data.append(buffer, static_cast<std::size_t>(n));
        // The search covers all data so far, so a separator split between two reads is still
        // found.
        if (headerEnd == std::string::npos && (headerEnd = data.find("\r\n\r\n")) != std::string::npos) {
            wanted = contentLength(data.substr(0, headerEnd));
        }
    }
    if (_stopping) return false;
    const std::string requestLine = data.substr(0, data.find("\r\n"));
    const auto firstSpace = requestLine.find(' ');
    const auto secondSpace = requestLine.find(' ', firstSpace + 1);
    exchange.method = requestLine.substr(0, firstSpace);
    // For "GET /a HTTP/1.1" the spaces are at 3 and 6, which gives two characters from 4: "/a".
    exchange.path = requestLine.substr(firstSpace + 1, secondSpace - firstSpace - 1);
    // Keeps the request line and the line end of the last header.
    exchange.headers = data.substr(0, headerEnd + 2);
    exchange.body = data.substr(headerEnd + 4, wanted);
    return true;
}

// False when the server is stopped during the wait.
bool LocalHttpServer::waitUnlessStopped(std::chrono::milliseconds duration) {
    std::unique_lock lock(_mutex);
    // wait_for returns the predicate's value, so a wake-up by releaseHeld() does not cut the pause
    // short.
    return !_stopped.wait_for(lock, duration, [this] { return _stopping.load(); });
}

// False when the server is stopped while the answer is held.
bool LocalHttpServer::waitWhileHeld() {
    std::unique_lock lock(_mutex);
    // Snapshot and _held change under one lock: once heldCount() shows this answer, the next
    // releaseHeld() is sure to free it.
    const int releases = _releases;
    ++_held;
    _stopped.wait(lock, [&] { return _stopping.load() || _releases != releases; });
    --_held;
    return !_stopping;
}

void LocalHttpServer::beginExchange() {
    std::lock_guard lock(_mutex);
    _maxConcurrent = std::max(_maxConcurrent, ++_concurrent);
}

void LocalHttpServer::endExchange(bool& ended) {
    // The flag belongs to one answer and makes a second call harmless, so answer() can end the
    // exchange early and still have its guard run.
    if (ended) return;
    ended = true;
    std::lock_guard lock(_mutex);
    --_concurrent;
}

void LocalHttpServer::answer(int connection, const HttpReply& reply) {
    bool ended = false;
    // Covers the early returns, so that an aborted answer does not stay in the concurrency count.
    struct EndOnReturn {
        LocalHttpServer& server;
        bool& ended;
        ~EndOnReturn() { server.endExchange(ended); }
    } endOnReturn{*this, ended};
    if (reply.held && !waitWhileHeld()) return;
    if (reply.ending == HttpReply::Ending::CloseWithoutAnswer) return;
    if (!waitUnlessStopped(reply.delay)) return;
    std::string head = "HTTP/1.1 " + std::to_string(reply.status) + " " + reasonPhrase(reply.status) + "\r\n";
    const bool endless = reply.ending == HttpReply::Ending::EndlessChunks;
    head += endless ? std::string("Transfer-Encoding: chunked") : "Content-Length: " + std::to_string(reply.body.size());
    head += "\r\nConnection: close\r\n";
    for (const auto& line : reply.headers) head += line + "\r\n";
    head += "\r\n";
    // CloseMidBody announces the full length but sends half: a body of 10 promises 10 bytes and
    // stops after 5.
    const std::size_t total = reply.ending == HttpReply::Ending::CloseMidBody ? reply.body.size() / 2 : reply.body.size();
    // With no body the head holds the last bytes, so the exchange ends before it is sent.
    if (total == 0) endExchange(ended);
    if (!sendAll(connection, head)) return;
    if (endless) return sendEndlessChunks(connection, reply);

    const std::size_t pieces = static_cast<std::size_t>(std::max(reply.chunks, 1));
    // Rounded up, so the last piece may be shorter: 10 bytes in 4 pieces go as 3, 3, 3 and 1.
    // Small bodies can need fewer pieces than asked.
    const std::size_t pieceSize = (total + pieces - 1) / pieces;
    for (std::size_t offset = 0; offset < total; offset += pieceSize) {
        if (offset > 0 && !waitUnlessStopped(reply.chunkGap)) return;
        // Ended before the last send, not after it, or a quick client could have its next request
        // counted while this one still was.
        if (offset + pieceSize >= total) endExchange(ended);
        if (!sendAll(connection, reply.body.substr(offset, std::min(pieceSize, total - offset)))) return;
    }
}

void LocalHttpServer::sendEndlessChunks(int connection, const HttpReply& reply) {
    char size[32];
    std::snprintf(size, sizeof size, "%zx\r\n", reply.body.size());
    const std::string chunk = size + reply.body + "\r\n";
    // An empty body must not enter the loop: its chunk would be the end marker and the byte count
    // would never grow.
    for (std::size_t sent = 0; sent < kMaxEndlessBytes && !reply.body.empty(); sent += reply.body.size()) {
        if (sent > 0 && reply.chunkGap.count() > 0 && !waitUnlessStopped(reply.chunkGap)) return;
        if (_stopping || !sendAll(connection, chunk)) return;
    }
}

}  // namespace testsupport
