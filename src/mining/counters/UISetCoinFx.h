#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Replays the effect on the coin counter whenever the balance grows. The flying coin effect lands on it.
class UISetCoinFx : public Singleton<UISetCoinFx> {
public:
    Node* coinFx = nullptr;

private:
    void OnEnable() override;
    void SetCoins(int coins, bool increase);
};

}
