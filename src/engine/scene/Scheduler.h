#pragma once

#include <cstdint>
#include <optional>

#include "engine/scene/Node.h"

inline namespace engine {

// A pause that counts down by frames. It does not count the frame it was set in, and hands what it overshoots to the
// pause that follows it at once.
class Countdown {
public:
    void Set(double seconds);
    // True when the time is up.
    bool Tick(double seconds);
    void ForgetOvershoot() { remaining = 0; }

private:
    double remaining = 0;
    std::uint64_t setInFrame = 0;
};

// A started routine and the routines it is awaiting, innermost last.
struct RoutineRun {
    std::optional<Routine> outermost;
    std::vector<Routine::Frame> stack;
    Handle<Component> owner;
    Countdown pause;
    bool waitsForFrame = false, untilEndOfFrame = false, running = false, paused = false, stopped = false;

    RoutineRun(Routine routine, Component& component);
    void Enter(Routine::Frame frame);
    void Resume();
    void Stop();
};

// The frame's bookkeeping: who is due an update, a delayed call or the next step, and what is to be destroyed.
class Scheduler {
public:
    static void Begin();
    // Drops the whole scene without telling it.
    static void End();
    static Node& Root();
    static std::uint64_t Frame();

    static void BeginFrame();
    static void RunUpdates();
    static void RunDelayedCalls(double seconds);
    static void RunRoutines(double seconds);
    static void RunLateUpdates();
    static void EndFrame();

    static void NotifyPause(bool paused);
    static void NotifyQuit();

    static void Enlist(Component& component);
    static void Add(std::shared_ptr<RoutineRun> run);
    static void Schedule(Component& owner, std::string key, std::function<void()> call, float delay, float period);
    // No key means all of the owner's calls.
    static void Unschedule(const Component& owner, const std::string* key);
    static bool IsScheduled(const Component& owner, const std::string& key);
    static void DestroyLater(Node& node);

private:
    static void StartNewComponents();
    static std::vector<Component*> ShownComponents();
};

}
