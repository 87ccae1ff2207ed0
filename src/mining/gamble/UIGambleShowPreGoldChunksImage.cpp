/*
 * Empties the picture on enabling, then moves its fill to each announced percentage over half a
 * second, so 45 leads to 0.45. An earlier fill tween is ended first.
 */
#include "mining/gamble/UIGambleShowPreGoldChunksImage.h"

#include "engine/ui/Image.h"
#include "mining/gamble/GambleMineGame.h"

namespace Tallowfen::UI {

void UIGambleShowPreGoldChunksImage::OnEnable() {
    goldChunk->fillAmount = 0;
    ListenWhileEnabled(GambleMineGame::OnGoldChunkPreCollected, [this](int percent) {
        Tween::KillAll(*goldChunk);
        Tween::Fill(*goldChunk, static_cast<float>(percent) / 100, 0.5f);
    });
}

}
