#include "engine/scene/Routine.h"

#include "engine/scene/Scheduler.h"

inline namespace engine {

RoutineRun::RoutineRun(Routine routine, Component& component) : outermost(std::move(routine)), owner(component) {
    Enter(outermost->frame);
}

void RoutineRun::Enter(Routine::Frame frame) {
    frame.promise().run = this;
    stack.push_back(frame);
}

void RoutineRun::Resume() {
    running = true;
    paused = false;
    while (!paused && !stack.empty()) {
        const Routine::Frame innermost = stack.back();
        innermost.resume();
        if (innermost.done()) stack.pop_back();
    }
    running = false;
    if (stopped || stack.empty()) Stop();
}

void RoutineRun::Stop() {
    stopped = true;
    // Each frame owns the one it awaits, so this frees them all. A running routine is freed when it next pauses.
    if (!running) outermost.reset();
}

void Routine::await_suspend(Frame caller) const {
    caller.promise().run->Enter(frame);
}

void RoutinePause::await_suspend(Routine::Frame caller) const {
    RoutineRun& run = *caller.promise().run;
    if (run.waitsForFrame) run.pause.ForgetOvershoot();
    run.pause.Set(seconds);
    // A wait for a frame ends on the frame, so it has overshot nothing.
    run.waitsForFrame = seconds <= 0;
    run.untilEndOfFrame = untilEndOfFrame;
    run.paused = true;
}

Routine Poll(std::function<bool()> isDone, float interval) {
    while (!isDone()) co_await Wait(interval);
}

bool RoutineHandle::IsRunning() const {
    const auto started = run.lock();
    return started && !started->stopped;
}

void RoutineHandle::Stop() {
    if (const auto started = run.lock()) started->Stop();
}

}
