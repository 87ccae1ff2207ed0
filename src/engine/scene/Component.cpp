/*
 * Keeps a component's callbacks, routines and subscriptions in step with whether its node is shown
 * and it is switched on. SyncEnabled compares that with `enabled` and calls OnEnable or OnDisable
 * on a change, but only once CreateIfDue has set `created`. Routines and timed calls are handed to
 * the Scheduler.
 */
#include "engine/scene/Component.h"

#include "engine/scene/Scheduler.h"

inline namespace engine {

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool on) {
    switchedOn = on;
    SyncEnabled();
}

RoutineHandle Component::StartRoutine(Routine routine) {
    if (!node->IsShown()) return {};
    const auto run = std::make_shared<RoutineRun>(std::move(routine), *this);
    std::erase_if(routines, [](const RoutineHandle& handle) { return !handle.IsRunning(); });
    // Kept before the first Resume, so that a routine which hides its own node at once is found
    // and stopped.
    routines.emplace_back(run);
    Scheduler::Add(run);
    run->Resume();
    return RoutineHandle(run);
}

void Component::StopAllRoutines() {
    // The list is emptied first, so stopping a routine cannot disturb the loop.
    for (RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

void Component::CancelInvoke() {
    Scheduler::Unschedule(*this, nullptr);
}

void Component::Schedule(CallKey key, std::function<void()> call, float delay, float period) {
    Scheduler::Schedule(*this, std::move(key), std::move(call), delay, period);
}

void Component::Unschedule(const CallKey& key) {
    Scheduler::Unschedule(*this, &key);
}

bool Component::IsScheduled(const CallKey& key) const {
    return Scheduler::IsScheduled(*this, key);
}

void Component::CreateIfDue() {
    // The flag is set before OnCreate, so a nested call does not create twice; a hidden node
    // leaves it unset for later.
    if (node->IsShown() && !std::exchange(created, true)) OnCreate();
}

// Goes by what holds now, not by what its caller saw, so that showing and hiding can nest in any way.
void Component::SyncEnabled() {
    // Comes before the early return: hiding stops routines even if `enabled` stays the same, while
    // switching off alone lets them run.
    if (!node->IsShown()) StopAllRoutines();
    const bool wanted = created && switchedOn && node->IsShown();
    if (wanted == enabled) return;
    // Set before the callbacks, so a nested call compares with the new state.
    enabled = wanted;
    if (enabled) {
        Scheduler::Enlist(*this);
        OnEnable();
        // It may have hidden itself first and subscribed afterwards.
        if (!enabled) whileEnabled.clear();
    } else {
        whileEnabled.clear();
        OnDisable();
    }
}

void Component::Destroy() {
    if (created) OnDestroy();
    lifelong.clear();
    whileEnabled.clear();
    EndLifetime();
}

}
