#pragma once

#include <deque>
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

#include "engine/scene/Component.h"

inline namespace engine {

// Hears when the state, or the group of states, that it is attached to is entered and left.
class StateBehaviour {
public:
    virtual ~StateBehaviour() = default;
    virtual void OnStateEnter(Animator&) {}
    virtual void OnStateExit(Animator&) {}
    virtual void OnStateMachineEnter(Animator&) {}
    virtual void OnStateMachineExit(Animator&) {}
};

struct AnimationEvent {
    // As a share of the state's length.
    float time = 0;
    std::string name;
};

struct AnimationState {
    std::string name;
    float length = 1;
    bool loops = false;
    // Where a state that does not loop leads; without one it holds its last pose.
    std::string next;
    // Poses the nodes for a time from 0 to 1.
    std::function<void(float time)> pose;
    std::vector<AnimationEvent> events;
    // The group of states that this one belongs to, if any.
    std::string machine;
};

// Plays one animation state at a time. Every enabling starts the first state that was added.
class Animator : public Component {
public:
    float speed = 1;
    Event<void(const std::string& name)> OnAnimationEvent;

    void AddState(AnimationState state);
    // The trigger leads from any state to that one.
    void AddTrigger(std::string trigger, std::string stateName);
    void AddBehaviour(std::string stateOrMachine, std::shared_ptr<StateBehaviour> behaviour);

    // An unknown name does nothing.
    void Play(const std::string& stateName, float normalizedTime = 0);
    void SetTrigger(const std::string& trigger);
    std::string CurrentState() const { return current ? current->name : std::string(); }

private:
    void OnEnable() override;
    void OnDisable() override { current = nullptr; }
    void Update() override;
    void Notify(const std::string& name, void (StateBehaviour::*call)(Animator&));

    std::deque<AnimationState> states;
    std::map<std::string, std::string> triggers;
    std::multimap<std::string, std::shared_ptr<StateBehaviour>> behaviours;
    const AnimationState* current = nullptr;
    float time = 0;
};

}
