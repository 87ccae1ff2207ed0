/*
 * Runs one state at a time: Play switches states and tells the behaviours, while Update moves the
 * time on, poses the nodes, raises the events passed and follows the state's next. The current
 * state is a pointer into the deque, which stays valid as states are added at its end.
 */
#include "engine/world/Animator.h"

#include <cmath>

#include "engine/base/Clock.h"

inline namespace engine {

void Animator::AddState(AnimationState state) {
    states.push_back(std::move(state));
}

void Animator::AddTrigger(std::string trigger, std::string stateName) {
    triggers[std::move(trigger)] = std::move(stateName);
}

void Animator::AddBehaviour(std::string stateOrMachine, std::shared_ptr<StateBehaviour> behaviour) {
    behaviours.emplace(std::move(stateOrMachine), std::move(behaviour));
}

void Animator::Play(const std::string& stateName, float normalizedTime) {
    const auto next = std::ranges::find(states, stateName, &AnimationState::name);
    if (next == states.end() || !IsEnabled()) return;
    // The switch and the first pose come before the calls, so a behaviour told of an exit already
    // sees the new state as current.
    const AnimationState* left = std::exchange(current, &*next);
    time = normalizedTime;
    if (next->pose) next->pose(time);

    const bool changesMachine = !left || left->machine != next->machine;
    if (left) Notify(left->name, &StateBehaviour::OnStateExit);
    if (left && changesMachine) Notify(left->machine, &StateBehaviour::OnStateMachineExit);
    if (changesMachine) Notify(next->machine, &StateBehaviour::OnStateMachineEnter);
    Notify(next->name, &StateBehaviour::OnStateEnter);
}

void Animator::SetTrigger(const std::string& trigger) {
    if (triggers.contains(trigger)) Play(triggers.at(trigger));
}

void Animator::OnEnable() {
    if (!states.empty()) Play(states.front().name);
}

void Animator::Update() {
    const AnimationState* state = current;
    if (!state || (!state->loops && time > 1)) return;
    const float from = time, to = from + Clock::DeltaTime() * std::max(speed, 0.0f) / std::max(state->length, 1e-3f);
    time = state->loops ? std::fmod(to, 1.0f) : to;
    if (state->pose) state->pose(std::min(time, 1.0f));

    for (const auto& event : state->events) {
        // An event behind the start of this step can only be met after the loop wraps. Going from
        // 0.9 to 1.1, an event at 0.05 is due at 1.05 and is raised.
        const float due = state->loops && event.time < from ? event.time + 1 : event.time;
        // A listener may play another state, which drops the rest of this one's events.
        if (due >= from && due < to && current == state) OnAnimationEvent.Raise(event.name);
    }
    // An empty next normally matches no state, so the time stays past 1 and later updates return
    // early.
    if (current == state && time > 1) Play(state->next);
}

void Animator::Notify(const std::string& name, void (StateBehaviour::*call)(Animator&)) {
    for (auto [entry, end] = behaviours.equal_range(name); entry != end; ++entry) (*entry->second.*call)(*this);
}

}
