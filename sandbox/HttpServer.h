#pragma once

#include <functional>
#include <memory>
#include <optional>

#include "sandbox/Reply.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

// HTTP on loopback: one request a connection, each on a thread of its own, so that a held request delays no other.
class HttpServer {
public:
    // No reply hangs up without a word.
    using Handler = std::function<std::optional<Reply>(const ReceivedRequest&)>;

    // Takes the port at once, or throws std::runtime_error.
    explicit HttpServer(int port);
    ~HttpServer();

    int Port() const;
    void Start(Handler handler);
    // Returns when no handler runs any more.
    void Stop();

    // Only the latest few thousand are kept.
    std::vector<ReceivedRequest> Requests(const std::string& targetPart) const;
    void ClearRequests();

private:
    class Listener;
    std::unique_ptr<Listener> listener;
};

// Decodes one name or value of a form or query.
std::string DecodeFormText(const std::string& text);

}
