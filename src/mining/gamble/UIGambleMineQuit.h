#pragma once

#include "engine/Engine.h"

// Asks whether to give up the gamble game and keep its coins. Either answer leads back to the bar.
class UIGambleMineQuit : public Component {
public:
    using OnUIGambleMineQuitOpenHandler = void();
    using OnUIGambleMineQuitLeaveHandler = void();
    static inline Event<OnUIGambleMineQuitOpenHandler> OnUIGambleMineQuitOpen;
    static inline Event<OnUIGambleMineQuitLeaveHandler> OnUIGambleMineQuitLeave;

    void ActionClose();
    void ActionOk();

private:
    void OnEnable() override { OnUIGambleMineQuitOpen.Raise(); }
};
