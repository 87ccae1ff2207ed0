#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Replays the effect on the gold counter whenever the balance grows. The flying gold effect lands on it.
class UISetGoldFx : public Singleton<UISetGoldFx> {
public:
    Node* goldFx = nullptr;

private:
    void OnEnable() override;
    void SetGold(int gold, int delta, bool increase);
};

}
