#pragma once

#include "rewards/payout/UIPayoutEntry.h"

namespace Tallowfen::UI {

// Heads the payout list while the safe holds gold.
class UISafeEntry : public UIPayoutEntry {
public:
    Text* descriptionText = nullptr;

    bool IsStillValide() const;
    void Refresh() override {}

private:
    void OnEnable() override;
};

}
