#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <optional>

#include "sandbox/Reply.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

struct Fault {
    enum class Kind { Answer, Cut, BookThenCut, Silence, Delay, LateReply, Tamper, Trickle };

    std::string targetPart;
    Kind kind;
    Reply reply;
    std::function<std::string(const std::string& body)> change;
    // Gone once it has answered a request.
    bool once = false;
};

// The ways in which a test has told the sandbox to misbehave.
class Faults {
public:
    void Add(Fault fault);
    void Clear();
    // Drops every waiting request, now and from now on, so that the server can stop.
    void Close();

    // The reply to send, or none to hang up. Blocks for as long as the request is held.
    std::optional<Reply> Intercept(const ReceivedRequest& request, const std::function<Reply()>& serve);

private:
    std::mutex mutex;
    std::condition_variable released;
    std::vector<Fault> faults;
    int timesCleared = 0;
    bool closed = false;
};

}
