/*
 * Empties the bar on enable, then eases it to each progress value that the app start reports.
 */
#include "ui/UILoading.h"

#include "core/AppStartController.h"
#include "engine/ui/Image.h"

namespace Tallowfen::UI {

void UILoading::OnEnable() {
    fillImage->fillAmount = 0;
    ListenWhileEnabled(AppStartController::OnAppStartProgressChanged, &UILoading::HandleOnAppStartProgressChanged);
}

void UILoading::HandleOnAppStartProgressChanged(float progress) {
    // The earlier fill is dropped first, so that two tweens never pull the bar towards different
    // amounts.
    Tween::KillAll();
    Tween::Fill(*fillImage, progress, 0.1f);
}

}
