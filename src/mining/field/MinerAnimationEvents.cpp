/*
 * Turns named animation events into sounds picked at random from a list, each subject to a chance
 * from Balancing. An axe hit also restarts the particle effect, but only when its sound was
 * played.
 */
#include "mining/field/MinerAnimationEvents.h"

#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/Helpers.h"
#include "engine/world/Animator.h"
#include "mining/economy/Miner.h"

namespace Tallowfen {
namespace {

// The result tells AxeHit whether the roll succeeded, which keeps sparks and sound together.
bool PlayByChance(const std::vector<SoundId>& sounds, float chance) {
    if (!Helpers::RollTwoFaceDiceWithChance(chance)) return false;
    AudioLocator::GetAudio()->PlaySound(Random::Pick(sounds));
    return true;
}

}

// The gamble game picks from AxeHits and RockHits too, without a roll, so neither list may be
// empty.
const std::vector<SoundId> MinerAnimationEvents::AxeHits{SoundId::AxeImpact1, SoundId::AxeImpact2, SoundId::AxeImpact3};
const std::vector<SoundId> MinerAnimationEvents::RockHits{SoundId::Rocks1, SoundId::Rocks2, SoundId::Rocks3,
                                                          SoundId::Rocks4};
const std::vector<SoundId> MinerAnimationEvents::Voices{SoundId::VoiceYipee,    SoundId::VoiceYoopeee1,
                                                        SoundId::VoiceYoopeee2, SoundId::VoiceYoopeee3,
                                                        SoundId::VoiceYoopeee4, SoundId::VoiceYoopeee5};

void MinerAnimationEvents::OnCreate() {
    Listen(GetNode().Get<Animator>()->OnAnimationEvent, &MinerAnimationEvents::HandleOnAnimationEvent);
}

void MinerAnimationEvents::HandleOnAnimationEvent(const std::string& name) {
    // Names must match exactly; an event with another name does nothing.
    if (name == "AxeHit") AxeHit();
    if (name == "RockDebrits") RockDebrits();
    if (name == "MinerVoice") MinerVoice();
}

void MinerAnimationEvents::AxeHit() {
    if (PlayByChance(AxeHits, Balancing::Instance->SoundMiningProbability)) particleEffect->Restart();
}

void MinerAnimationEvents::RockDebrits() {
    PlayByChance(RockHits, Balancing::Instance->SoundRockDebritProbability);
}

void MinerAnimationEvents::MinerVoice() {
    // The chance is shared among the working miners: 0.6 with three at work gives 0.2 for each
    // event.
    PlayByChance(Voices, Balancing::Instance->SoundMinerVoiceProbability / static_cast<float>(WorkingMiners()));
}

int MinerAnimationEvents::WorkingMiners() {
    // With nobody at work the count is still 1, which keeps the division in MinerVoice from
    // dividing by zero.
    workingMiners = std::max(Miner::GetWorkingMiners(), 1);
    return workingMiners;
}

}
