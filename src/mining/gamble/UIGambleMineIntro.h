#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Explains the gamble game and names its price. Nothing is paid until it is confirmed.
class UIGambleMineIntro : public Component {
public:
    using OnGambleMineIntroOKHandle = void();
    static inline Event<OnGambleMineIntroOKHandle> OnGambleMineIntroOK;

    Text* priceText = nullptr;

    void ActionOk() { OnGambleMineIntroOK.Raise(); }
    void ActionClose();

private:
    void OnEnable() override;
};

}
