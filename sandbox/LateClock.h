#pragma once

#include <condition_variable>
#include <cstdint>
#include <functional>
#include <mutex>
#include <optional>
#include <set>
#include <utility>

#include "sandbox/Reply.h"
#include "sandbox/Sandbox.h"

namespace sandbox {

// Holds each request's booking, and then its reply, until a clock that the test moves has passed the times that the
// test chose for it. Whatever falls due is done one at a time, in the order of those times, so that a play against a
// late back end comes out the same each time it is played with the same times.
class LateClock {
public:
    void BeLate(std::function<Lateness(const ReceivedRequest&)> lateness);
    // Whether anything fell due.
    bool MoveTo(double seconds);
    // The requests that wait for a later time, or are being served.
    int Waiting();
    void Close();

    // Serves the request through `serve` once its booking is due, and hands its reply back once that is due.
    std::optional<Reply> Pass(const ReceivedRequest& request, const std::function<std::optional<Reply>()>& serve);

private:
    using Turn = std::pair<double, std::uint64_t>;

    void AwaitTurn(std::unique_lock<std::mutex>& lock, double due);
    void EndTurn(std::unique_lock<std::mutex>& lock);

    std::mutex mutex;
    std::condition_variable changed;
    std::function<Lateness(const ReceivedRequest&)> lateness;
    std::set<Turn> due;
    std::optional<Turn> turn;
    std::uint64_t turnsTaken = 0;
    double now = 0;
    int waiting = 0;
    bool closed = false;
};

}
