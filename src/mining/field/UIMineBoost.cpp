/*
 * Writes the time left in a run once a second until none is left.
 */
#include "mining/field/UIMineBoost.h"

#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Text.h"
#include "mining/field/MineData.h"

namespace Tallowfen::UI {

// Hiding the countdown has stopped its routine.
void UIMineBoost::OnEnable() {
    if (mineData) InitMine(*mineData);
}

void UIMineBoost::InitMine(const MineData& data) {
    mineData = &data;
    // The old routine is stopped first, or two would write the same text.
    timer.Stop();
    timer = StartRoutine(CountDown());
}

Routine UIMineBoost::CountDown() {
    while (TimeController::Instance) {
        // A time already past counts as zero, which is shown before the routine ends.
        const TimeSpan left = std::max(mineData->EndTime - TimeController::Instance->CurrentServerUTCTime, TimeSpan{});
        timerText->SetText(Helpers::GetTimerFromTimeSpawn(left));
        if (left == TimeSpan{}) co_return;
        co_await Wait(1);
    }
}

}
