#pragma once

#include "Sound/SoundList.h"
#include "engine/world/Animator.h"

namespace Tallowfen {

// Plays its list on one kind of event of the animation state that it is attached to.
class PlaySoundOnAnimatorState : public StateBehaviour, public SoundList {
public:
    enum class StateEvent { OnStateEnter, OnStateExit, OnStateMachineEnter, OnStateMachineExit };

    StateEvent stateEvent = StateEvent::OnStateEnter;

    void OnStateEnter(Animator&) override { PlayOn(StateEvent::OnStateEnter); }
    void OnStateExit(Animator&) override { PlayOn(StateEvent::OnStateExit); }
    void OnStateMachineEnter(Animator&) override { PlayOn(StateEvent::OnStateMachineEnter); }
    void OnStateMachineExit(Animator&) override { PlayOn(StateEvent::OnStateMachineExit); }

private:
    void PlayOn(StateEvent event) const {
        if (event == stateEvent) PlaySound();
    }
};

}
