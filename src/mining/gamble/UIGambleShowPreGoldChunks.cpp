/*
 * Writes each announced percentage into the text with a per cent sign, so 45 becomes 45%.
 */
#include "mining/gamble/UIGambleShowPreGoldChunks.h"

#include "engine/ui/Text.h"
#include "mining/gamble/GambleMineGame.h"

namespace Tallowfen::UI {

void UIGambleShowPreGoldChunks::OnEnable() {
    ListenWhileEnabled(GambleMineGame::OnGoldChunkPreCollected,
                       [this](int percent) { goldChunks->SetText(fmt::format("{}%", percent)); });
}

}
