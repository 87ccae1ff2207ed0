#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The two miner counters: owned of the maximum, and working of those owned.
class UISetMinerText : public Component {
public:
    Text* minerButtonHeaderText = nullptr;
    Text* minerText = nullptr;

    void KillTweenAndResetScale();

private:
    void OnEnable() override;
    void SetMiner(int working, int miners, bool increase, bool isNewMiner);
    Routine SetMinerTask(int working, int miners, bool increase);

    Tween scaleTweener;
};

}
