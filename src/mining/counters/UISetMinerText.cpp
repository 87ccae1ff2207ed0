/*
 * Fills both counters as soon as a change arrives, but delays the punch on the header text. The
 * wait lives in a routine, so the handler itself returns without waiting. The first fill on
 * enabling passes no increase and therefore ends after the texts.
 */
#include "mining/counters/UISetMinerText.h"

#include "engine/ui/Text.h"
#include "mining/counters/PunchCounter.h"
#include "mining/economy/Miner.h"

namespace Tallowfen::UI {

void UISetMinerText::OnEnable() {
    ListenWhileEnabled(Miner::OnMinerChanged, &UISetMinerText::SetMiner);
    SetMiner(Miner::GetWorkingMiners(), Miner::GetMinerCount(), false, false);
}

void UISetMinerText::SetMiner(int working, int miners, bool increase, bool) {
    StartRoutine(SetMinerTask(working, miners, increase));
}

Routine UISetMinerText::SetMinerTask(int working, int miners, bool increase) {
    // A new change ends a punch still running and restores the scale, which a fall in numbers
    // would otherwise leave to the old punch.
    KillTweenAndResetScale();
    // With 3 of 5 miners working and a maximum of 20, this one reads 5/20 and the other names 3
    // and 5.
    minerButtonHeaderText->SetText(
        fmt::format("{}/{}\n{}", miners, Miner::MinerMax(), Localization::Get("Currency.Miner")));
    minerText->SetText(fmt::format("{} {} {}\n{}", working, Localization::Get("from"), miners,
                                   Localization::Get("Miner.Button.Working")));
    if (!increase) co_return;

    // About when a new miner has flown in.
    co_await Wait(2.25f);
    scaleTweener = PunchCounter(minerButtonHeaderText->GetNode());
    // As long as the punch in PunchCounter; a change to one needs the other.
    co_await Wait(0.25f);
    KillTweenAndResetScale();
}

void UISetMinerText::KillTweenAndResetScale() {
    scaleTweener.Kill();
    minerButtonHeaderText->GetNode().scale = Vec3(1);
}

}
