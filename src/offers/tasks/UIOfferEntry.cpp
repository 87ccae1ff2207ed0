/*
 * Fills one offer row with its texts, picture and reward, and keeps it locked while its task has
 * to wait. Both Init overloads end in Show, which stores the type and then checks for a lock and
 * for happy hours. Task locks and the timers of the wheel, video wall and quiz meet in LockUntil,
 * which frees the row or starts a countdown to timerEnd. Disabling the row stops the countdown;
 * enabling it works the lock out anew.
 */
#include "offers/tasks/UIOfferEntry.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "offers/OfferwallController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/videowall/VideoWallController.h"
#include "rewards/quiz/QuizController.h"
#include "rewards/wheel/DailyRewardController.h"

namespace Tallowfen::UI {
namespace {

using enum PreOfferwallType;

// A text such as "+[value] per friend" with the value 50 comes out as "+50 per friend".
std::string TermWithValue(const std::string& term, int value) {
    return Replace(Helpers::GetLocalizedString(term), "[value]", std::to_string(value));
}

// These pay for each friend, level or day, and say so beside the amount.
bool HasWordedReward(PreOfferwallType type) {
    return std::ranges::count(std::array{FriendsInvite, Sorrelbay, Harrowind, SorrelbayInstant, Zoru}, type) > 0;
}

// The wheel ignores value and names its top prize, worded types put value into their own button
// text, and the rest show the bare amount: 50 gives "+50".
std::string RewardText(PreOfferwallType type, int value) {
    if (type == WheelOfFortune)
        return Helpers::GetLocalizedString("Text.UpTo") + "\n" + UIOfferEntry::TopWheelRewardText();
    if (HasWordedReward(type)) return TermWithValue("PreOfferwall.Button." + NameOf(type), value);
    return fmt::format("+{}", value);
}

}

std::string UIOfferEntry::TopWheelRewardText() {
    const Reward top = DailyRewardController::GetMaxPossibleWinReward();
    return fmt::format("{} {}", top.RewardValue(), Helpers::GetLocalizedString("Currency." + NameOf(top.RewardType())));
}

void UIOfferEntry::OnEnable() {
    ListenWhileEnabled(PreOfferwallController::OnPreOfferwallTaskLockStateChanged,
                       &UIOfferEntry::HandleOnPreOfferwallTaskLockStateChanged);
    CheckTaskLockState();
}

void UIOfferEntry::Init(PreOfferwallType type) {
    const std::string name = NameOf(type);
    Show(type, Localization::Find("PreOfferwall.Title." + name).value_or(name),
         Helpers::GetLocalizedString("PreOfferwall.Desc." + name, true), ">500");
}

void UIOfferEntry::Init(PreOfferwallType type, const std::string& title, const std::string& description,
                        const std::string& imageURL, const std::string& clickAddress, int value) {
    clickURL = clickAddress;
    if (HasWordedReward(type)) offerValue->style.lineSpacing = 0.8f;
    Show(type, title, description, RewardText(type, value));
    // Show has already set the sprite named after the type, so the row has a picture before the
    // load is done.
    if (type == FyberAppOfTheDay && !imageURL.empty()) StartRoutine(Helpers::LoadImage(offerImage, imageURL));
}

void UIOfferEntry::Show(PreOfferwallType type, const std::string& title, const std::string& description,
                        const std::string& reward) {
    offerwallType = type;
    GetNode().name = "Offer_" + NameOf(type);
    offerEntryButton->rowKey = NameOf(type);
    offerText->SetText(title);
    offerDescription->SetText(description);
    offerValue->SetText(reward);
    offerImage->sprite = Sprite::Load("Sprites/Image_" + NameOf(type));

    // The app of the day gives up 100 units of width to its skip button. With a centred pivot the
    // left edge stays put: 495 wide at 0 and 395 wide at -50 both begin at -247.5.
    const bool canSkip = type == FyberAppOfTheDay;
    skipAppOfTheDay->SetActive(canSkip);
    entryButtonRectTransform->At(canSkip ? -50 : 0, 0).Sized(canSkip ? 395 : 495, 140);
    currencyImageRectTransform->At(-15, canSkip ? 28 : 0);

    // Has to be set before the lock check, which returns at once without it. Both checks also read
    // offerwallType, set above.
    isInitialized = true;
    CheckTaskLockState();
    CheckHappyHoursParticipation();
}

void UIOfferEntry::CheckHappyHoursParticipation() {
    const bool takesPart = OfferwallController::Instance->HappyHoursActiveForOfferType(offerwallType);
    happyHoursBanner->SetActive(takesPart);
    if (!takesPart) return;
    happyHoursBannerText->SetText(Helpers::GetLocalizedString("OfferEntry.HappyHours.Title") + "\n" +
                                  TermWithValue("Banner.HappyHours.Saving", Balancing::Instance->HappyHoursBoostValue));
    Invoke(&UIOfferEntry::ActivateHappyHoursGlow, 0.5f);
}

void UIOfferEntry::ActivateHappyHoursGlow() {
    // The banner is looked at again because it may have been hidden in the half second since the
    // call was scheduled.
    if (happyHoursBanner->IsActive()) happyHoursGlowImage->SetActive(true);
}

// The stored lock is applied first and the type's own timer second, so for the wheel, video wall
// and quiz the timer has the last word. A type with neither leaves the row as it is.
void UIOfferEntry::CheckTaskLockState() {
    if (!isInitialized) return;
    if (const auto lock = PreOfferwallController::Instance->GetActivePreOfferwallTaskByType(offerwallType))
        HandleOnPreOfferwallTaskLockStateChanged(*lock);

    if (offerwallType == DailyReward || offerwallType == WheelOfFortune) {
        LockUntil(!DailyRewardController::IsFreeSpinAvailable(), DailyRewardController::GetNextFreeSpinReadyDateTime());
    } else if (offerwallType == VideoWall) {
        const auto& wall = *VideoWallController::Instance;
        LockUntil(!wall.IsVideoWallAvailable(), wall.GetNextVideoWallReadyDate());
    } else if (offerwallType == Quiz) {
        LockUntil(!QuizController::Instance->IsQuizAvailable(), QuizController::Instance->GetQuizReadyDate());
    }
}

void UIOfferEntry::HandleOnPreOfferwallTaskLockStateChanged(const LockedPreOfferwallTask& task) {
    if (task.Type == offerwallType) LockUntil(task.IsLocked(), task.GetTimerEnd());
}

void UIOfferEntry::LockUntil(bool locked, DateTime end) {
    timerEnd = end;
    if (!locked) return StopCountdown();
    SetLockedState(true);
    StartCountdown();
}

void UIOfferEntry::StartCountdown() {
    // Scheduled before the first update, so that an end already past cancels the repetition within
    // this same call. The check keeps a second lock from adding a second timer.
    if (!IsInvoking(&UIOfferEntry::UpdateCountdown)) InvokeRepeating(&UIOfferEntry::UpdateCountdown, 1, 1);
    UpdateCountdown();
}

void UIOfferEntry::SetLockedState(bool locked) {
    if (imageUnavailableOverlay) imageUnavailableOverlay->SetActive(locked);
    if (offerEntryButton) offerEntryButton->interactable = !locked;
    if (!locked || !textUnavailableTimerDesc) return;
    const auto caption = PreOfferwallController::GetLockTaskCustomTimerLocalization(offerwallType);
    textUnavailableTimerDesc->SetText(caption.value_or(Helpers::GetLocalizedString("Offerwall.Locked.Text")));
}

void UIOfferEntry::UpdateCountdown() {
    timeLeft = timerEnd - TimeController::GetServerOrLocalUtcTime();
    // Rounded up, so the row stays locked through the last fraction: 0.2 seconds left count as 1,
    // and 0 is reached when the end is.
    secondsLeft = Saturate(std::ceil(TotalSeconds(timeLeft)));
    if (secondsLeft <= 0) return StopCountdown();
    if (textUnavailableTimer) textUnavailableTimer->SetText(Helpers::GetShortTimeSpanStringFromSeconds(timeLeft, true));
}

void UIOfferEntry::StopCountdown() {
    SetLockedState(false);
    CancelInvoke(&UIOfferEntry::UpdateCountdown);
}

}
