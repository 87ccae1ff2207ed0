#pragma once

#include <coroutine>
#include <exception>
#include <functional>
#include <memory>
#include <utility>

inline namespace engine {

struct RoutineRun;

// Work that pauses between its steps. It does nothing until a component starts it or another routine awaits it.
// Take parameters by value, and never make a routine of a lambda that captures.
//
// GCC 12 destroys braced temporaries and by-value lambda captures twice when they stand inside a co_await
// expression. Put such things into a local variable first; lambdas with [this] or [&] are fine.
class [[nodiscard]] Routine {
public:
    struct promise_type {
        RoutineRun* run = nullptr;

        Routine get_return_object() { return Routine(Frame::from_promise(*this)); }
        std::suspend_always initial_suspend() noexcept { return {}; }
        std::suspend_always final_suspend() noexcept { return {}; }
        void return_void() {}
        void unhandled_exception() { std::terminate(); }
    };
    using Frame = std::coroutine_handle<promise_type>;

    Routine(Routine&& other) noexcept : frame(std::exchange(other.frame, {})) {}
    ~Routine() {
        if (frame) frame.destroy();
    }

    bool await_ready() const { return false; }
    void await_suspend(Frame caller) const;
    void await_resume() const {}

private:
    friend struct RoutineRun;
    explicit Routine(Frame started) : frame(started) {}

    Frame frame;
};

struct RoutinePause {
    float seconds = 0;
    bool untilEndOfFrame = false;

    bool await_ready() const { return false; }
    void await_suspend(Routine::Frame caller) const;
    void await_resume() const {}
};

// Waits in a row do not drift: what one overshoots, the next is shorter by.
inline RoutinePause Wait(float seconds) {
    return {seconds, false};
}
inline RoutinePause NextFrame() {
    return {0, false};
}
inline RoutinePause EndOfFrame() {
    return {0, true};
}

// Tests at once, then after every pause of `interval` seconds.
Routine Poll(std::function<bool()> isDone, float interval = 0.1f);

// A started routine. An empty or finished handle is harmless.
class RoutineHandle {
public:
    RoutineHandle() = default;
    explicit RoutineHandle(std::weak_ptr<RoutineRun> started) : run(std::move(started)) {}

    bool IsRunning() const;
    // A routine that stops itself goes on to its next pause and ends there.
    void Stop();

private:
    std::weak_ptr<RoutineRun> run;
};

}
