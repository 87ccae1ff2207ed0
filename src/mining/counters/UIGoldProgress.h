#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The bar towards the next multiple of the smallest payout. It hides itself when payouts are off.
class UIGoldProgress : public Component {
public:
    Image* progressFillImage = nullptr;
    Text* progressText = nullptr;

    void SetVisibility(bool show) { GetNode().SetActive(show); }

private:
    void OnEnable() override;
    void SetProgressbar();
};

}
