#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/base/Event.h"
#include "engine/scene/Routine.h"

inline namespace engine {

using HttpFields = std::vector<std::pair<std::string, std::string>>;

// Name and value pairs, sent url-encoded in the order they were added.
class HttpForm {
public:
    static constexpr const char* ContentType = "application/x-www-form-urlencoded";

    HttpForm& Add(std::string name, std::string value);
    HttpForm& Add(std::string name, long long value);
    std::string Encode() const;

private:
    HttpFields fields;
};

struct HttpRequest {
    std::string method = "GET";
    // Goes out byte for byte: the caller escapes what it puts in.
    std::string url;
    HttpFields headers;
    // A body is sent as a form unless a header names another content type.
    std::string body;
    // A transfer that stays below this rate for that long makes no real progress and ends. A slow link passes;
    // a dead connection or a reply that trickles does not.
    long slowBytesPerSecond = 1024;
    std::chrono::seconds slowFor = std::chrono::minutes(1);
    // The last resort against a reply that crawls just above that rate: it has to be whole by then, redirects included.
    std::chrono::milliseconds timeLimit = std::chrono::minutes(10);
};

struct HttpResponse {
    // 0, with an error text and no body, when no whole reply came.
    long status = 0;
    std::string error;
    HttpFields headers;
    std::string body;

    bool IsNetworkError() const { return status == 0; }
    bool IsError() const { return status == 0 || status >= 400; }
    std::string ErrorText() const { return IsNetworkError() ? error : "HTTP " + std::to_string(status); }
    // Empty when absent; the name's case does not matter.
    std::string Header(std::string_view name) const;
};

// A request under way. Dropping the last copy abandons it.
//     const HttpCall call = Http::Get(url);
//     co_await call.Finished();
class HttpCall {
public:
    struct Transfer;
    explicit HttpCall(std::shared_ptr<Transfer> started) : transfer(std::move(started)) {}

    bool IsDone() const;
    const HttpResponse& Response() const;
    // The body of the finished reply, handed over as it is, so that a large one goes on to another thread without a
    // copy. The response keeps an empty body.
    std::string TakeBody() const;
    // Tests every `interval` seconds, or every frame.
    Routine Finished(float interval = 0) const;

private:
    std::shared_ptr<Transfer> transfer;
};

// Speaks http and https only, checks certificates, bounds a reply's size and a request's time, gives up on a dead
// connection, and takes no header of ours along a redirect to another host. Nothing here ever blocks a frame.
class Http {
public:
    // The last look at a request before it leaves.
    static inline Event<void(HttpRequest& request)> OnSending;

    static HttpCall Send(HttpRequest request);
    static HttpCall Get(std::string url);

    static bool IsBusy();
    static int TransfersUnderWay();
    // Moves the transfers on, waiting at most that long for one of them to stir.
    static void Pump(int waitMilliseconds = 0);
};

}
