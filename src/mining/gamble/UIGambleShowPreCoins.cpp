/*
 * Writes each announced coin count into the text, which keeps its old content until then.
 */
#include "mining/gamble/UIGambleShowPreCoins.h"

#include "engine/ui/Text.h"
#include "mining/gamble/GambleMineGame.h"

namespace Tallowfen::UI {

void UIGambleShowPreCoins::OnEnable() {
    ListenWhileEnabled(GambleMineGame::OnCoinPreCollected,
                       [this](int preCoins) { coins->SetText(std::to_string(preCoins)); });
}

}
