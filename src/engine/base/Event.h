#pragma once

#include <algorithm>
#include <functional>
#include <memory>
#include <vector>

inline namespace engine {

// Keeps a handler subscribed. Dropping it unsubscribes, also in the middle of a raise.
using Subscription = std::shared_ptr<void>;

template <class Signature>
class Event;

// Calls its handlers in the order they subscribed. A handler may subscribe, unsubscribe and raise again: one that
// leaves during a raise is no longer called, one that joins hears the next raise.
template <class... Args>
class Event<void(Args...)> {
public:
    using Handler = std::function<void(Args...)>;

    [[nodiscard]] Subscription Subscribe(Handler handler) {
        std::erase_if(slots, [](const auto& slot) { return slot.expired(); });
        auto slot = std::make_shared<Slot>(std::make_shared<Handler>(std::move(handler)));
        slots.push_back(slot);
        return slot;
    }

    void Raise(Args... args) const {
        for (const auto& slot : std::vector(slots)) {
            Slot handler;
            if (auto subscribed = slot.lock()) handler = *subscribed;
            if (handler) (*handler)(args...);
        }
    }

    bool HasListeners() const {
        return std::any_of(slots.begin(), slots.end(), [](const auto& slot) { return !slot.expired(); });
    }

private:
    // The handler is held apart from its subscription, so that it can end that subscription while it runs.
    using Slot = std::shared_ptr<Handler>;
    std::vector<std::weak_ptr<Slot>> slots;
};

}
