/*
 * Passes the gamble game's running totals to two texts and a fill image, which listen only while
 * enabled and so depend on the game raising its values again once they are shown.
 */
#include "mining/gamble/GambleCounters.h"

#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "mining/gamble/GambleMineGame.h"

namespace Tallowfen::UI {

void UIGambleShowPreCoins::OnEnable() {
    ListenWhileEnabled(GambleMineGame::OnCoinPreCollected,
                       [this](int preCoins) { coins->SetText(std::to_string(preCoins)); });
}

void UIGambleShowPreGoldChunks::OnEnable() {
    ListenWhileEnabled(GambleMineGame::OnGoldChunkPreCollected,
                       [this](int percent) { goldChunks->SetText(fmt::format("{}%", percent)); });
}

void UIGambleShowPreGoldChunksImage::OnEnable() {
    goldChunk->fillAmount = 0;
    ListenWhileEnabled(GambleMineGame::OnGoldChunkPreCollected, [this](int percent) {
        // A quick second hit would otherwise leave two tweens pulling at one fill.
        Tween::KillAll(*goldChunk);
        // At 35 percent the fill moves to 0.35 within half a second.
        Tween::Fill(*goldChunk, static_cast<float>(percent) / 100, 0.5f);
    });
}

}
