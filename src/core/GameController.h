#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// Sets the frame rate, and opens the fitting dialog when the player runs short of coins or miners.
class GameController : public Singleton<GameController> {
public:
    static constexpr int FrameRate = 30;

    void ResetSaveGame();
    // For development.
    void Remove5Miners();

private:
    void OnCreate() override;
    void OnEnable() override;

    void HandleOnNotEnoughCoins();
    void HandleOnNotEnoughMiners();
};

}
