/*
 * Decides for each request whether it is served normally or meets a fault. Intercept looks for a
 * match under the mutex, then answers, hangs up, alters the reply or waits on the condition
 * variable. Clear and Close wake the waiters, which tell the two apart by the counter and the
 * flag.
 */
#include "sandbox/Faults.h"

#include <algorithm>

namespace sandbox {

void Faults::Add(Fault fault) {
    std::lock_guard lock(mutex);
    // The newest fault goes first, so it wins over older ones that match the same request.
    faults.insert(faults.begin(), std::move(fault));
}

void Faults::Clear() {
    std::lock_guard lock(mutex);
    faults.clear();
    ++timesCleared;
    released.notify_all();
}

void Faults::Close() {
    std::lock_guard lock(mutex);
    closed = true;
    released.notify_all();
}

std::optional<Reply> Faults::Intercept(const ReceivedRequest& request, const std::function<Reply()>& serve) {
    std::unique_lock lock(mutex);
    // The mining actions share one target, and only their forms tell them apart.
    const auto fault = std::ranges::find_if(faults, [&](const Fault& each) {
        return request.target.find(each.targetPart) != std::string::npos ||
               request.body.find(each.targetPart) != std::string::npos;
    });
    if (fault != faults.end() && fault->kind == Fault::Kind::Tamper) {
        Reply reply = serve();
        // The lock is still held, since a Clear would destroy the fault that `change` belongs to.
        reply.body = fault->change(reply.body);
        return reply;
    }
    if (fault != faults.end()) {
        // Copied because the iterator may be invalid once the lock is released or waited on.
        const Fault::Kind kind = fault->kind;
        if (kind == Fault::Kind::Answer) {
            Reply reply = fault->reply;
            if (fault->once) faults.erase(fault);
            return reply;
        }
        if (kind == Fault::Kind::Cut) return std::nullopt;
        if (kind == Fault::Kind::BookThenCut) {
            lock.unlock();
            serve();
            return std::nullopt;
        }
        if (kind == Fault::Kind::Trickle) return Reply{.trickles = true};
        if (kind == Fault::Kind::LateReply) {
            // Noted before unlocking, so that a Clear during serve still releases this reply.
            const int before = timesCleared;
            lock.unlock();
            Reply reply = serve();
            lock.lock();
            released.wait(lock, [&] { return closed || timesCleared != before; });
            if (closed) return std::nullopt;
            return reply;
        }
        // Silence and Delay both wait here. After a Clear, Silence hangs up and Delay goes on to
        // be served.
        released.wait(lock, [this, before = timesCleared] { return closed || timesCleared != before; });
        if (closed || kind == Fault::Kind::Silence) return std::nullopt;
    }
    lock.unlock();
    return serve();
}

}
