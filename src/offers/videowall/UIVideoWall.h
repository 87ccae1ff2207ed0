#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The video wall's screen, which shows one of its five panels at a time.
class UIVideoWall : public Component {
public:
    // The panel changed, or a video ended or was missing.
    static inline Event<void()> OnVideoWallScreenChanged;

    Node *startPanel{}, *videoGridPanel{}, *cancelPanel{}, *preCompletedPanel{}, *completedPanel{};
    Text *startScreenCoinsReward{}, *completedScreenCoinsReward{};

    void Init();
    void ShowStart();
    void ShowVideoGrid();
    void ShowCancel();
    void ShowPreCompleted();
    void ShowCompleted();

    void ActionOnContinueTapped();
    void ActionOnVideoGridCancelTapped();
    void ActionOnGetCoinsTapped();
    void ActionOnCloseTapped();
    void ActionOnBackButtonTapped();

private:
    void OnEnable() override;
    void HandleOnVideoAdFinished();
    void HandleOnVideoAdNotAvailable();

    void ShowOnly(const Node* shown);
    void SwitchTo(const Node* panel);
    Routine ShowVideoThenCancel();
    Routine ShowInterstitialThenCompleted();
};

}
