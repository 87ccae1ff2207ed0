#pragma once

#include "engine/Engine.h"

namespace Tallowfen {
struct MineData;
}

namespace Tallowfen::UI {

// The countdown above a running mine. It reads the live slot, so a boost shows within a second, and stops at zero.
class UIMineBoost : public Component {
public:
    Text* timerText = nullptr;

    void InitMine(const MineData& data);

private:
    void OnEnable() override;
    Routine CountDown();

    const MineData* mineData = nullptr;
    RoutineHandle timer;
};

}
