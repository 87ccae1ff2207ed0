#pragma once

#include <functional>
#include <utility>

inline namespace engine {

void CallAtEndOfEveryRun(std::function<void()> reset);
void ResetPerRunState();

// Static state that returns to its first value when the game shuts down, so that one process can start the game
// again and again. Every static variable that changes is one of these:
//     static inline PerRun<int> working;    ++*working;
template <class T>
class PerRun {
public:
    PerRun() {
        CallAtEndOfEveryRun([this] { value = T{}; });
    }
    explicit PerRun(T first) : value(first) {
        CallAtEndOfEveryRun([this, first] { value = first; });
    }
    PerRun(const PerRun&) = delete;
    PerRun& operator=(const PerRun&) = delete;

    T& operator*() { return value; }
    T* operator->() { return &value; }

private:
    T value{};
};

}
