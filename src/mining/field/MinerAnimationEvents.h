#pragma once

#include <string>
#include <vector>

#include "Sound/SoundIds.h"
#include "engine/Engine.h"

namespace Tallowfen {

// The sounds and sparks of a miner's swing. It hears the animator on its node, whose events are named as the three
// operations. Each is played only by chance, or thirty miners would be a din.
class MinerAnimationEvents : public Component {
public:
    static const std::vector<SoundId> AxeHits, RockHits, Voices;

    Node* particleEffect = nullptr;

    void AxeHit();
    void RockDebrits();
    void MinerVoice();
    // At least 1.
    int WorkingMiners();

private:
    void OnCreate() override;
    void HandleOnAnimationEvent(const std::string& name);

    int workingMiners = 1;
};

}
