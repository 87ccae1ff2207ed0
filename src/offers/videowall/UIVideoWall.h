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
    void ShowStart() { ShowOnly(startPanel); }
    void ShowVideoGrid() { SwitchTo(videoGridPanel); }
    void ShowCancel() { SwitchTo(cancelPanel); }
    void ShowPreCompleted() { SwitchTo(preCompletedPanel); }
    void ShowCompleted() { SwitchTo(completedPanel); }

    void ActionOnContinueTapped() { ShowVideoGrid(); }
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
