/*
 * Runs an httplib server that logs each request and passes it to one handler. The library queues
 * an accepted socket on ThreadPerTask, whose thread wraps it in a Connection and parses the
 * request from there. The handler set by Start records the request, then turns the reply into a
 * response, a trickle or a hang-up. A thread-local pointer leads it back to its Connection. The
 * port is bound on construction, Start comes once after that, and Stop raises a flag that ends the
 * waits before it joins the thread.
 */
#include "sandbox/HttpServer.h"

#include <fmt/format.h>
#include <httplib.h>
#include <poll.h>

#include <deque>
#include <future>
#include <thread>

namespace sandbox {
namespace {

using namespace std::chrono_literals;

constexpr size_t keptRequests = 5000;
constexpr size_t largestBody = 1 << 20;
// Twice the body limit leaves room for the request line and headers beside a body of full size.
constexpr size_t largestRequest = 2 * largestBody;

// The library sorts a request's headers, so the connection keeps the bytes as they came.
class Connection : public httplib::Stream {
public:
    Connection(socket_t descriptor, const std::atomic<bool>& stopping) : descriptor(descriptor), stopping(stopping) {}
    ~Connection() override { close(descriptor); }

    bool is_readable() const override { return consumed < received.size() || Await(POLLIN); }
    bool is_writable() const override { return Await(POLLOUT); }
    void get_remote_ip_and_port(std::string&, int&) const override {}
    void get_local_ip_and_port(std::string&, int&) const override {}
    socket_t socket() const override { return descriptor; }

    // Hands out bytes from `received` and fetches more only when all of them are consumed. Nothing
    // is removed after reading, because Headers goes through the same text again later.
    ssize_t read(char* destination, size_t size) override {
        if (consumed == received.size()) {
            if (received.size() > largestRequest || !Await(POLLIN)) return -1;
            std::array<char, 4096> chunk;
            const ssize_t count = recv(descriptor, chunk.data(), chunk.size(), 0);
            // Zero means that the peer has closed its side and a negative count is an error; the
            // library gets both as they are.
            if (count <= 0) return count;
            received.append(chunk.data(), count);
            // This has to happen before the library gets its first byte, because an escape
            // lengthens the text into which `consumed` is an offset.
            if (consumed == 0) EscapeLaterQuestionMarks();
        }
        const size_t count = received.copy(destination, size, consumed);
        consumed += count;
        return static_cast<ssize_t>(count);
    }

    ssize_t write(const char* source, size_t size) override {
        // MSG_NOSIGNAL turns a vanished peer into an error where SIGPIPE could end the process.
        // MSG_DONTWAIT may send only part, and the returned count says how much.
        return is_writable() ? send(descriptor, source, size, MSG_NOSIGNAL | MSG_DONTWAIT) : -1;
    }

    // Only shuts the connection down. The destructor closes the descriptor, and closing it here
    // too could hit a number that has been reused.
    void HangUp() { shutdown(descriptor, SHUT_RDWR); }

    std::vector<std::pair<std::string, std::string>> Headers() const {
        std::vector<std::pair<std::string, std::string>> headers;
        std::istringstream lines(received);
        std::string line;
        std::getline(lines, line);
        // The request line is already skipped. Each header is read up to its carriage return, the
        // ignore drops the line feed, and the blank line before the body ends the loop.
        while (std::getline(lines, line, '\r') && !line.empty()) {
            lines.ignore();
            const size_t colon = line.find(':');
            if (colon == std::string::npos) continue;
            // A header without a value finds no other character, so the position is cut to the
            // line's length and the value is empty.
            const size_t value = std::min(line.find_first_not_of(' ', colon + 1), line.size());
            headers.emplace_back(line.substr(0, colon), line.substr(value));
        }
        return headers;
    }

private:
    // A query may hold question marks, as a link inside a link does, but the library refuses such a request.
    void EscapeLaterQuestionMarks() {
        const size_t first = received.find('?');
        // Works backwards from the first line end, so headers and body stay untouched. "/a?u=b?c"
        // becomes "/a?u=b%3Fc", and the loop ends when only the first mark is left.
        for (size_t mark; (mark = received.rfind('?', received.find('\r'))) != std::string::npos && mark > first;) {
            received.replace(mark, 1, "%3F");
        }
    }

    // Waits in short slices, so that an idle peer cannot keep the server from stopping.
    bool Await(short event) const {
        constexpr auto slice = 20ms;
        // Gives up after about five seconds, or within one slice of 20 ms once the server is
        // stopping.
        for (auto waited = 0ms; waited < 5s && !stopping; waited += slice) {
            pollfd wanted{.fd = descriptor, .events = event};
            if (poll(&wanted, 1, slice.count()) > 0) return true;
        }
        return false;
    }

    socket_t descriptor;
    const std::atomic<bool>& stopping;
    std::string received;
    // Never exceeds the size of `received`; the two are equal when nothing is left to hand out.
    size_t consumed = 0;
};

void Trickle(httplib::Response& out, const std::string& contentType, const std::atomic<bool>& stopping) {
    constexpr size_t announced = 1 << 20;
    // The library calls the provider until the announced length is reached. At two bytes a second,
    // 1048576 bytes take 524288 calls, about six days, so the client sees progress but practically
    // no end. Returning false breaks the response off.
    out.set_content_provider(announced, contentType, [&stopping](size_t, size_t, httplib::DataSink& sink) {
        for (auto waited = 0ms; waited < 1s; waited += 20ms) {
            if (stopping) return false;
            std::this_thread::sleep_for(20ms);
        }
        return sink.write("{ ", 2);
    });
}

// Requests that the game sends in one frame are served in the order they came, unless one of them is stuck.
class ThreadPerTask : public httplib::TaskQueue {
public:
    void enqueue(std::function<void()> task) override {
        // Only finished tasks are dropped. Letting go of the last future of a running std::async
        // task would block here until it ended.
        running.remove_if([](const auto& each) { return each.wait_for(0s) == std::future_status::ready; });
        auto earlier = running.empty() ? std::shared_future<void>() : running.back();
        running.push_back(std::async(std::launch::async, [earlier, task]() mutable {
            // Each task waits for the one queued just before it, but at most 200 ms, so a held
            // request cannot block the next for long. The exchange empties the captured future, so
            // that tasks do not keep a chain of their predecessors alive.
            if (earlier.valid()) std::exchange(earlier, {}).wait_for(200ms);
            task();
        }));
    }

    // Destroying the futures waits for their threads, which is why no handler is left running when
    // the listening ends.
    void shutdown() override { running.clear(); }

private:
    std::list<std::shared_future<void>> running;
};

// The library gives a handler no way to reach its connection.
thread_local Connection* currentConnection = nullptr;

}

class HttpServer::Listener : public httplib::Server {
public:
    explicit Listener(int wantedPort) {
        set_tcp_nodelay(true);
        set_payload_max_length(largestBody);
        // The library's default would let two sandboxes share one port.
        set_socket_options([](socket_t socket) {
            const int on = 1;
            // Lets a restarted sandbox bind its port again while old connections still linger in
            // TIME_WAIT.
            setsockopt(socket, SOL_SOCKET, SO_REUSEADDR, &on, sizeof on);
        });
        new_task_queue = [] { return new ThreadPerTask; };

        const std::string host = "127.0.0.1";
        // Port 0 lets the system choose a free one. A port that cannot be bound becomes -1 and
        // throws below.
        port = wantedPort == 0 ? bind_to_any_port(host) : bind_to_port(host, wantedPort) ? wantedPort : -1;
        if (port < 0) throw std::runtime_error(fmt::format("Cannot listen on port {}", wantedPort));
        // The library's backlog of five would stall a burst of icon downloads for a second.
        ::listen(svr_sock_, SOMAXCONN);
    }

    ~Listener() override {
        if (svr_sock_ != INVALID_SOCKET) close(svr_sock_);
    }

    // Must run on the thread that serves the connection, where currentConnection is set. It
    // returns a copy, since other threads may push the entry out of the log once the lock is gone.
    ReceivedRequest Record(const httplib::Request& request) {
        std::lock_guard lock(mutex);
        if (requests.size() == keptRequests) requests.pop_front();
        requests.push_back({request.method, request.target, currentConnection->Headers(), request.body});
        return requests.back();
    }

    int port = 0;
    std::thread thread;
    std::atomic<bool> stopping = false;
    std::mutex mutex;
    std::deque<ReceivedRequest> requests;

private:
    bool process_and_close_socket(socket_t socket) override {
        Connection connection(socket, stopping);
        currentConnection = &connection;
        bool closedByPeer = false;
        // The `true` asks the library to close after this request, so a Connection holds the bytes
        // of a single one.
        const bool served = process_request(connection, true, closedByPeer, nullptr);
        // The Connection lives on this stack, so the pointer must not outlast the call.
        currentConnection = nullptr;
        return served;
    }
};

HttpServer::HttpServer(int port) : listener(std::make_unique<Listener>(port)) {}

HttpServer::~HttpServer() {
    Stop();
}

int HttpServer::Port() const {
    return listener->port;
}

void HttpServer::Start(Handler handler) {
    const httplib::Server::Handler serve = [this, handler](const httplib::Request& request, httplib::Response& out) {
        const auto reply = handler(listener->Record(request));
        // With the socket shut down, the response that the library would still write does not
        // reach the client.
        if (!reply) return currentConnection->HangUp();
        out.status = reply->status;
        if (reply->trickles) return Trickle(out, reply->contentType, listener->stopping);
        out.set_content(reply->body, reply->contentType);
        for (const auto& [name, value] : reply->headers) out.set_header(name, value);
    };
    // The library would answer a verb without a handler with 404.
    const std::string anyPath = "[^]*";
    listener->Get(anyPath, serve).Post(anyPath, serve).Put(anyPath, serve);
    listener->Patch(anyPath, serve).Delete(anyPath, serve).Options(anyPath, serve);

    listener->thread = std::thread([this] { listener->listen_after_bind(); });
    // The library ignores a stop that comes before it runs.
    while (!listener->is_running()) std::this_thread::yield();
}

void HttpServer::Stop() {
    // Makes a second Stop, or one without a Start, do nothing, so the destructor can call it
    // regardless.
    if (!listener->thread.joinable()) return;
    // Raised first, so that pending reads, writes and trickles give up and the join can finish. It
    // is not lowered again, so a stopped server cannot be restarted.
    listener->stopping = true;
    listener->stop();
    listener->thread.join();
}

std::vector<ReceivedRequest> HttpServer::Requests(const std::string& targetPart) const {
    std::lock_guard lock(listener->mutex);
    std::vector<ReceivedRequest> found;
    std::ranges::copy_if(listener->requests, std::back_inserter(found),
                         [&](const auto& request) { return request.target.find(targetPart) != std::string::npos; });
    return found;
}

void HttpServer::ClearRequests() {
    std::lock_guard lock(listener->mutex);
    listener->requests.clear();
}

std::string DecodeFormText(const std::string& text) {
    // The `true` also turns a plus sign into a space, as forms encode it.
    return httplib::detail::decode_url(text, true);
}

}
