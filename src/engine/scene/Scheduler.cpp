/*
 * Holds the scene's root and the per-run lists of components, delayed calls, routines and doomed
 * nodes, and walks each list in its own pass of the frame. BeginFrame raises the frame number that
 * countdowns compare against, so it comes before the passes. During a walk an entry is merely
 * marked dead, by an empty owner or a stopped flag, and EndFrame sweeps the lists once the walks
 * are over. Begin makes the root and has to run before Root is used.
 */
#include "engine/scene/Scheduler.h"

#include <deque>

#include "engine/base/PerRun.h"

inline namespace engine {
namespace {

struct DelayedCall {
    Handle<Component> owner;
    std::string key;
    std::function<void()> call;
    Countdown pause;
    float period = 0;
};

// All of these grow while they are walked, so the walks go by index and entries are only marked, to be swept later.
struct Schedule {
    std::unique_ptr<Node> root;
    std::uint64_t frame = 0;
    std::vector<Handle<Component>> updating;
    // A deque, because pushing to its back leaves references to its elements valid. A running call
    // lives inside its entry and may schedule more; a vector could move it away in mid-call.
    std::deque<DelayedCall> calls;
    std::vector<std::shared_ptr<RoutineRun>> routines;
    std::vector<Handle<Node>> doomed;
};
PerRun<Schedule> schedule;

bool MayRun(const Handle<Component>& component) {
    return component && !component->GetNode().IsFrozen();
}

}

void Countdown::Set(double seconds) {
    // A negative rest is overshoot and shortens the new pause: with -0.02 left over, Set(0.5)
    // leaves 0.48. A positive rest, from a pause cut short, is dropped.
    remaining = std::min(remaining, 0.0) + seconds;
    setInFrame = Scheduler::Frame();
}

bool Countdown::Tick(double seconds) {
    if (setInFrame == Scheduler::Frame()) return false;
    // Pauses shorter than a frame would otherwise run up a debt that swallows a later, longer one.
    remaining = std::max(remaining - seconds, -seconds);
    // 0.1f is a little more than three frames of a thirtieth.
    constexpr double Tolerance = 1e-4;
    return remaining <= Tolerance;
}

void Scheduler::Begin() {
    schedule->root = std::make_unique<Node>("Root");
    schedule->root->isRoot = schedule->root->shown = true;
}

void Scheduler::End() {
    schedule->routines.clear();
    schedule->calls.clear();
    schedule->root.reset();
}

Node& Scheduler::Root() {
    return *schedule->root;
}

std::uint64_t Scheduler::Frame() {
    return schedule->frame;
}

void Scheduler::BeginFrame() {
    ++schedule->frame;
}

void Scheduler::StartNewComponents() {
    // The size is read anew each time round, so a component enlisted by another's OnStart is
    // started in the same pass. The flag is set before OnStart runs, so nothing is started twice.
    // Frozen nodes are not skipped here.
    for (std::size_t i = 0; i < schedule->updating.size(); ++i) {
        Component* component = schedule->updating[i].Get();
        if (component && component->enabled && !std::exchange(component->started, true)) component->OnStart();
    }
}

void Scheduler::RunUpdates() {
    StartNewComponents();
    // The count is fixed after the starts. A component enlisted during an Update is not reached
    // here; RunLateUpdates starts it, and its first Update comes a frame later.
    for (std::size_t i = 0, count = schedule->updating.size(); i < count; ++i) {
        Component* component = schedule->updating[i].Get();
        if (component && component->enabled && component->started && !component->node->IsFrozen()) component->Update();
    }
}

void Scheduler::RunLateUpdates() {
    StartNewComponents();
    for (std::size_t i = 0, count = schedule->updating.size(); i < count; ++i) {
        Component* component = schedule->updating[i].Get();
        if (component && component->enabled && component->started && !component->node->IsFrozen())
            component->LateUpdate();
    }
}

void Scheduler::RunDelayedCalls(double seconds) {
    for (std::size_t i = 0, count = schedule->calls.size(); i < count; ++i) {
        DelayedCall& due = schedule->calls[i];
        // The owner is checked first, so the countdown of a frozen owner stands still instead of
        // running out.
        if (!MayRun(due.owner) || !due.pause.Tick(seconds)) continue;
        // The entry is settled before the call runs. A repeating call can therefore unschedule
        // itself, and one that runs once no longer counts as scheduled while it runs.
        if (due.period > 0)
            due.pause.Set(due.period);
        else
            due.owner = {};
        due.call();
    }
}

void Scheduler::RunRoutines(double seconds) {
    for (std::size_t i = 0, count = schedule->routines.size(); i < count; ++i) {
        RoutineRun& run = *schedule->routines[i];
        if (!run.stopped && !run.untilEndOfFrame && MayRun(run.owner) && run.pause.Tick(seconds)) run.Resume();
    }
}

void Scheduler::EndFrame() {
    for (std::size_t i = 0, count = schedule->routines.size(); i < count; ++i) {
        RoutineRun& run = *schedule->routines[i];
        if (!run.stopped && run.untilEndOfFrame && MayRun(run.owner)) run.Resume();
    }

    while (!schedule->doomed.empty()) {
        // Taking the whole batch leaves an empty list for nodes doomed by the destruction itself,
        // which the outer loop picks up in the same frame. Handles whose node has already gone are
        // skipped.
        for (const auto& node : std::exchange(schedule->doomed, {})) {
            if (!node) continue;
            node->DestroyComponents();
            node->Detach();
        }
    }

    std::erase_if(schedule->routines, [](const auto& run) { return run->stopped; });
    std::erase_if(schedule->calls, [](const DelayedCall& call) { return !call.owner; });
    std::erase_if(schedule->updating, [](const Handle<Component>& c) {
        // Once started, a component with neither kind of update leaves the list, as does a
        // disabled one. The flag has to follow the list, or Enlist would refuse to add it again.
        if (c) c->listed = c->enabled && (!c->started || c->updates || c->updatesLate);
        return !c || !c->listed;
    });
}

// Gathers before anyone is told, so a callback that adds nodes does not disturb the walk. A hidden
// node hides its whole subtree; disabled components are included.
std::vector<Component*> Scheduler::ShownComponents() {
    std::vector<Component*> found;
    const auto collect = [&found](const auto& self, const Node& node) -> void {
        if (!node.shown) return;
        for (const auto& component : node.components) found.push_back(component.get());
        for (const auto& child : node.children) self(self, *child);
    };
    collect(collect, Root());
    return found;
}

void Scheduler::NotifyPause(bool paused) {
    for (Component* component : ShownComponents()) component->OnApplicationPause(paused);
}

void Scheduler::NotifyQuit() {
    for (Component* component : ShownComponents()) component->OnApplicationQuit();
}

void Scheduler::Enlist(Component& component) {
    if (!std::exchange(component.listed, true)) schedule->updating.emplace_back(component);
}

void Scheduler::Add(std::shared_ptr<RoutineRun> run) {
    schedule->routines.push_back(std::move(run));
}

void Scheduler::Schedule(Component& owner, std::string key, std::function<void()> call, float delay, float period) {
    schedule->calls.push_back({owner, std::move(key), std::move(call), {}, period});
    // A delay of 0 falls due in the next frame, as the countdown skips this one.
    schedule->calls.back().pause.Set(delay);
}

void Scheduler::Unschedule(const Component& owner, const std::string* key) {
    for (DelayedCall& call : schedule->calls)
        if (call.owner.Get() == &owner && (!key || call.key == *key)) call.owner = {};
}

bool Scheduler::IsScheduled(const Component& owner, const std::string& key) {
    return std::ranges::any_of(schedule->calls,
                               [&](const DelayedCall& call) { return call.owner.Get() == &owner && call.key == key; });
}

void Scheduler::DestroyLater(Node& node) {
    schedule->doomed.emplace_back(node);
}

}
