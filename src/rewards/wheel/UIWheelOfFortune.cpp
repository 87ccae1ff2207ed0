/*
 * Runs a spin from the tap to the next offer. A bought spin is paid first, then ActionSpin locks
 * the screen and asks the back end, whose answer arrives in HandleOnSpinResultReceived. A refusal
 * refunds the price and opens an error dialog. A prize with a slot leads through the turn,
 * PlayRewardSequence and ShowAd to PostVideoAdAction; without a slot it is credited at once. Both
 * successful ways end in UpdateAfterPostSpinActions, which unlocks the screen and offers another
 * spin or closes. Until then currentWheelSpinType and purchaseSpinPrice must keep describing the
 * current spin, because the refund and the logs read them.
 */
#include "rewards/wheel/UIWheelOfFortune.h"

#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/audio/AudioClip.h"
#include "engine/ui/Button.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "engine/world/Animator.h"
#include "integrations/AnalyticsController.h"
#include "integrations/ads/GoogleMobileAdsController.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "offers/ads/FyberController.h"
#include "platform/Device.h"
#include "rewards/wheel/DailyRewardController.h"
#include "rewards/wheel/UIWheelOfFortuneReward.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;

namespace Corvask::UI {
namespace {

// How long the back end may take before the spin is given up as refused.
constexpr float ReplyLimit = 15;
constexpr float InterstitialStartLimit = 5;
constexpr float SilentSpinDuration = 5;
// Eight slots fill the circle. The bounce angles lie half a slot off, at 22.5 + 45 × n, on the
// borders between slots.
constexpr float DegreesPerSlot = 45;

// On the wheel, whatever is not coins is gold.
bool IsCoins(const Reward& amount) {
    return amount.RewardType() == RewardType::Coins;
}

bool CanAfford(const Reward& price) {
    return (IsCoins(price) ? Coins::GetCoins() : Gold::GetGold()) >= price.RewardValue();
}

bool Pay(const Reward& price) {
    return IsCoins(price) ? Coins::RemoveCoins(price.RewardValue(), true) : Gold::RemoveGold(price.RewardValue());
}

void Credit(const Reward& amount) {
    if (IsCoins(amount))
        Coins::AddCoins(amount.RewardValue());
    else
        Gold::AddGold(amount.RewardValue());
}

void PlayChink(const Reward& amount) {
    AudioLocator::GetAudio()->PlaySound(IsCoins(amount) ? SoundId::PayCoins : SoundId::PayGold);
}

void ShowBanner(bool show) {
    platform::BannerView& banner = *GoogleMobileAdsController::Instance->BannerViewBottom;
    if (show)
        banner.Show();
    else
        banner.Hide();
}

void SetButtonVisible(Button& button, bool visible) {
    button.GetNode().SetActive(visible);
    // SpinForRewardSlot fades the tapped button out. That fade has to be stopped before the alpha
    // is set, or it would go on and hide the button again.
    if (auto* group = button.GetNode().Get<CanvasGroup>()) {
        Tween::KillAll(*group);
        group->alpha = visible ? 1 : 0;
    }
}

const char* ErrorTerm(ServerStatusCode code) {
    switch (code) {
        case ServerStatusCode::NoSpinAvailable:
        case ServerStatusCode::DailySpinUsed: return "WheelOfFortune.Error.Desc.NoSpinsLeft";
        case ServerStatusCode::NotEnoughCurrency: return "WheelOfFortune.Error.Desc.NotEnoughCurrency";
        default: return "WheelOfFortune.Error.Desc";
    }
}

// Stands in for the back end in the editor with a random slot of the wheel. A faked refusal may
// carry a reward as well, which is harmless because the handler looks at Success first.
SpinRequestResult MakeEditorResult(const DailyRewardController& switches) {
    SpinRequestResult result{.Success = !switches.EditorSpinResultIsError};
    const auto& slots = Balancing::Instance->WheelOfFortuneVisualRewards;
    if (!slots.empty()) result.Reward = Random::Pick(slots);
    if (!result.Success) result.StatusCodeType = switches.EditorBypassServerStatusCodeType;
    return result;
}

}

void UIWheelOfFortune::OnCreate() {
    adPlaceHolder->SetActive(Application::IsEditor());
    const auto& slots = Balancing::Instance->WheelOfFortuneVisualRewards;
    // There may be fewer configured rewards than labels. The labels left over are hidden and get
    // no reward.
    for (std::size_t slot = 0; slot < wheelOfFortuneRewardsUis.size(); ++slot) {
        UIWheelOfFortuneReward& label = *wheelOfFortuneRewardsUis[slot];
        label.GetNode().SetActive(slot < slots.size());
        if (slot < slots.size()) label.Init(slots[slot], SpriteOf(slots[slot]));
    }
    pointerAnimator = wheelPointerGo->Get<Animator>();
    // The ledger can ask at any time, so the callback reads the current prize on each call. It
    // reports nothing on its way unless a wheel turn or its reward sequence is under way.
    prizeInLedger = BalanceLedger::Register([this] {
        if (!prizeOnItsWay) return BalanceLedger::OnTheirWay{};
        const int value = prizeOnItsWay->RewardValue();
        return IsCoins(*prizeOnItsWay) ? BalanceLedger::OnTheirWay{.coins = value}
                                       : BalanceLedger::OnTheirWay{.gold = value};
    });
}

void UIWheelOfFortune::OnEnable() {
    ListenWhileEnabled(DailyRewardController::OnSpinResultReceived, &UIWheelOfFortune::HandleOnSpinResultReceived);
    ListenWhileEnabled(FyberController::OnVideoAdFinished, &UIWheelOfFortune::PostVideoAdAction);
    ListenWhileEnabled(FyberController::OnVideoAdAborted, &UIWheelOfFortune::PostVideoAdAction);
    ListenWhileEnabled(FyberController::OnInterstitialAdFinished, &UIWheelOfFortune::PostVideoAdAction);
    ListenWhileEnabled(FyberController::OnAdStarted, &UIWheelOfFortune::HandleOnAdStarted);

    UIController::Instance->SetSplitOverlay(true);
    // Must be cleared before UpdateAfterPostSpinActions, which may close the screen at once and
    // then reports this flag to the listeners.
    hasSpinnedWheel = false;
    luckyFairyMinerImage->SetActive(false);
    rewardWon->GetNode().SetActive(false);
    ResetWheel();
    UpdateAfterPostSpinActions();
}

// A push can open another screen at any moment. A prize that is cut off comes with the back end's next balance.
void UIWheelOfFortune::OnDisable() {
    CancelInvoke();
    // Stops the turn before its completion callback can start the reward sequence on a disabled
    // screen. Clearing isAwaitingResult below makes a late answer count for nothing.
    turn.Kill();
    isAwaitingResult = false;
    prizeOnItsWay.reset();
}

const Sprite& UIWheelOfFortune::SpriteOf(const Reward& reward) const {
    return IsCoins(reward) ? coinRewardSprite : goldRewardSprite;
}

// The flag covers more than the turn: it is set before the request and cleared only when the next
// spin is offered, so waiting, the reward and the ad all count as spinning.
void UIWheelOfFortune::SetIsSpinning(bool spinning) {
    _isSpinning = spinning;
    closeButton->interactable = !spinning;
}

void UIWheelOfFortune::UpdateAfterPostSpinActions() {
    // Comes first because ActionClose, used below when nothing is left to offer, does nothing
    // while the wheel counts as spinning.
    SetIsSpinning(false);
    ShowBanner(true);

    // A free spin goes before a bought one, and it clears the price so that nothing is charged,
    // refunded or compared with the prize.
    const bool isFree = DailyRewardController::IsFreeSpinAvailable();
    if (isFree) {
        currentWheelSpinType = WheelSpinType::Free;
        purchaseSpinPrice.reset();
        spinButtonLabel->SetTerm("WheelOfFortune.Button.FreeSpin");
    } else if (const auto price = DailyRewardController::GetNextSpinPrice()) {
        // The tier counts the spins already bought, so with 0 bought the next is PurchaseTier1.
        // GetNextSpinPrice gives no price from LastTier on, which keeps the result within
        // PurchaseTier3.
        currentWheelSpinType = static_cast<WheelSpinType>(DailyRewardController::LastSpinPurchaseTier() + 1);
        SetPurchaseSpinButton(*price);
    } else {
        return ActionClose("NoMoreSpinsLeft");
    }
    SetButtonVisible(*spinButton, isFree);
    SetButtonVisible(*buyNewSpinButton, !isFree);
}

// The price kept here is the amount that ActionBuyNewSpins takes and OpenErrorDialog gives back. A
// price the player cannot afford is shown in red, but the button can still be tapped.
void UIWheelOfFortune::SetPurchaseSpinButton(const Reward& price) {
    purchaseSpinPrice = price;
    const std::string amount = std::to_string(price.RewardValue());
    buttonBuySpinLabel->SetText(Replace(Helpers::GetLocalizedString("WheelOfFortune.Button.BuySpin"), "[amount]", "1") +
                                " " + (CanAfford(price) ? amount : "<color=red>" + amount + "</color>"));
    buttonBySpinCurrencyImage->sprite = SpriteOf(price);
}

void UIWheelOfFortune::ActionBuyNewSpins() {
    // ActionSpin turns a second spin down, so nothing is paid for one.
    if (!IsSpinning() && purchaseSpinPrice) {
        // The price is taken before the request is sent. When the payment fails, no spin is
        // requested and the player leaves the wheel.
        if (!Pay(*purchaseSpinPrice)) return Leave("NotEnoughCurrency");
        PlayChink(*purchaseSpinPrice);
    }
    ActionSpin();
}

void UIWheelOfFortune::ActionSpin() {
    if (IsSpinning()) return DebugController::Log("Wheel already in Spin-State, ignore input!");
    UIController::Instance->ShowWaitingSpinner();
    // Must precede RequestSpin, which can deliver its result before it returns. Set afterwards,
    // the flag would lock the screen again once the spin had already been settled. The waiting
    // spinner is shown first for the same reason, since the handler hides it.
    SetIsSpinning(true);
    RequestSpin();
}

void UIWheelOfFortune::RequestSpin() {
    // Set before any of the ways below can answer, because the handler drops an answer that nobody
    // waits for.
    isAwaitingResult = true;
    const DailyRewardController& switches = *DailyRewardController::Instance;
    if (Application::IsEditor() && switches.EditorBypassServerSpinRequest)
        return HandleOnSpinResultReceived(MakeEditorResult(switches));
    if (!platform::Device::Get().IsNetworkReachable()) return GiveUpWaiting();

    // The timer starts before the request goes out, so an answer always finds it there to cancel.
    Invoke(&UIWheelOfFortune::GiveUpWaiting, ReplyLimit);
    ServerCommunicationController::Instance->GetSpinReward();
}

void UIWheelOfFortune::GiveUpWaiting() {
    // A default result is a refusal with the code Unknown, which changes none of the stored times.
    // It takes the usual way through the controller's event back to HandleOnSpinResultReceived,
    // which refunds a bought spin.
    DailyRewardController::SetRequestSpinResult({});
}

void UIWheelOfFortune::HandleOnSpinResultReceived(const SpinRequestResult& result) {
    // An answer that comes after its spin was given up turns no wheel.
    if (!std::exchange(isAwaitingResult, false)) return;
    CancelInvoke(&UIWheelOfFortune::GiveUpWaiting);
    UIController::Instance->HideWaitingSpinner();

    if (!result.Success) {
        DebugController::LogWarning("The spin was refused: " + NameOf(result.StatusCodeType));
        // The dialog refunds the price, so it has to come before LogExit, which reports whether
        // the player can afford the spin.
        OpenErrorDialog(result.StatusCodeType);
        return LogExit(NameOf(result.StatusCodeType));
    }

    const bool isTurning = ExecuteSpin(result.Reward);
    // Logged before UpdateAfterPostSpinActions replaces the spin type and the price with those of
    // the next offer.
    if (result.Reward) LogReward(*result.Reward);
    if (isTurning) return;
    // Without a slot there is no turn and no reward sequence to credit the prize later, so it is
    // added here.
    if (result.Reward) Credit(*result.Reward);
    UpdateAfterPostSpinActions();
}

void UIWheelOfFortune::OpenErrorDialog(ServerStatusCode code) {
    ShowBanner(false);
    if (purchaseSpinPrice) Credit(*purchaseSpinPrice);
    // The DailyRewardController acts on the closing of this dialog only if it carries this screen
    // and this type, so both must match its check.
    UIController::Instance->OpenOverlayMessage({"WheelOfFortune.Error.Title", ErrorTerm(code),
                                                "WheelOfFortune.Error.Button", GameScreen::WheelOfFortune,
                                                UIOverlayMessage::Type::ErrorMessage});
}

// The turn is relative, so it has to start from 0 to end at the slot's own angle. The next pin
// must go back with it, since CheckBounce follows the angle down from the top.
void UIWheelOfFortune::ResetWheel() {
    wheelGo->rotation.z = 0;
    nextBounceAngle = bounceAngles[0];
}

bool UIWheelOfFortune::ExecuteSpin(const std::optional<Reward>& reward) {
    ResetWheel();
    hasSpinnedWheel = true;
    const auto slot = reward ? FindSlot(*reward) : std::nullopt;
    if (slot) {
        spinReward = *reward;
        // Set before the turn begins, so the ledger knows of the prize for as long as it is not
        // yet credited.
        prizeOnItsWay = spinReward;
        SpinForRewardSlot(*slot);
    }
    // Raised while currentWheelSpinType still names this spin. The DailyRewardController uses it
    // to store the free spin's time or to count a bought one.
    OnWheelOfFortuneSpinned.Raise(currentWheelSpinType);
    return slot.has_value();
}

std::optional<int> UIWheelOfFortune::FindSlot(const Reward& reward) const {
    const auto& slots = Balancing::Instance->WheelOfFortuneVisualRewards;
    // Type and amount must both match: a prize of 50 coins does not fit a slot of 100 coins. Of
    // two equal slots the first is taken. The shorter of the two lists sets the limit, so the
    // wheel never turns to a slot without a label.
    for (int slot = 0; slot < std::min(std::ssize(slots), std::ssize(wheelOfFortuneRewardsUis)); ++slot)
        if (slots[slot].RewardType() == reward.RewardType() && slots[slot].RewardValue() == reward.RewardValue())
            return slot;
    DebugController::LogWarning(
        fmt::format("Unable to find given Reward({}, {}) in Balancing -> Client & Server Rewards are out of sync!",
                    NameOf(reward.RewardType()), reward.RewardValue()));
    return std::nullopt;
}

void UIWheelOfFortune::SpinForRewardSlot(int slot) {
    // UpdateAfterPostSpinActions shows just one of the two buttons, so the active one is the one
    // in use.
    Button& tapped = spinButton->GetNode().IsActive() ? *spinButton : *buyNewSpinButton;
    if (auto* group = tapped.GetNode().Get<CanvasGroup>()) Tween::Fade(*group, 0, 1);

    // The wheel turns for as long as its sound plays.
    const SoundId sound =
        Random::Pick(std::array{SoundId::WheelSpinVar1, SoundId::WheelSpinVar2, SoundId::WheelSpinVar3});
    const auto clip = AudioLocator::GetAudio()->GetAudioClip(sound);
    const float duration = clip ? clip->Length() : SilentSpinDuration;
    if (clip) AudioLocator::GetAudio()->PlaySound(sound);

    // Slot 3 with 5 full spins turns by 135 - 1800 = -1665 degrees and stops at 135. The full
    // turns keep the sum negative even for slot 7 (315 - 360 = -45 with a single one), and
    // CheckBounce relies on a falling angle.
    turn = Tween::RotateBy(*wheelGo, {0, 0, DegreesPerSlot * slot - 360 * numberOfFullSpins}, duration)
               .Ease(roationEaseMode)
               .OnUpdate(Guarded(&UIWheelOfFortune::CheckBounce))
               .OnComplete(Guarded(&UIWheelOfFortune::HandleWheelStopped));
    FlickerLights(duration);
    AnalyticsController::Instance->LogEvent("WheelOfFortuneSpin",
                                            Json::Object({{"SpinType", NameOf(currentWheelSpinType)}}));
}

void UIWheelOfFortune::FlickerLights(float seconds) {
    constexpr float flash = 0.25f;
    const auto showLights = [this](bool show) {
        for (Image* light : {wheelInnerLow, wheelInnerHigh}) light->GetNode().SetActive(show);
    };
    showLights(true);
    Tween::KillAll(*wheelInnerHigh);
    // The fade of an earlier spin may have left the light transparent, so the color is restored
    // before the new one starts.
    wheelInnerHigh->color = Color::White();
    Tween::Fade(*wheelInnerHigh, 0, flash)
        .Loops(std::max(1, Saturate(std::round(seconds / flash))))
        .OnComplete(Guarded([showLights] { showLights(false); }));
}

// The angle falls while the wheel turns, so a pin has passed the pointer when the angle drops below it.
void UIWheelOfFortune::CheckBounce() {
    currentWheelAngle = WrapDegrees(wheelGo->rotation.z);
    if (currentWheelAngle >= nextBounceAngle) return;

    // Takes the highest pin not above the angle, so a frame that jumps from 340 to 200 goes
    // straight to 157.5 and moves the pointer once. Below 22.5 there is none left, and the search
    // starts over at 337.5.
    const auto next = std::ranges::find_if(bounceAngles, [&](float pin) { return pin <= currentWheelAngle; });
    prevBounceAngle = std::exchange(nextBounceAngle, next == bounceAngles.end() ? bounceAngles[0] : *next);
    // At the start the angle is 0 and already below 337.5, but the next pin is 337.5 again.
    // Nothing was passed, so the pointer rests. The same holds between 22.5 and 0 on each turn.
    if (nextBounceAngle != prevBounceAngle) pointerAnimator->SetTrigger("Start");
}

void UIWheelOfFortune::HandleWheelStopped() {
    OnWheelOfFortuneSpinEnded.Raise();
    StartRoutine(PlayRewardSequence(spinReward));
}

// The reward is taken by value because the routine goes on after its caller has returned. The
// waits up to the credit add up to 3.75 seconds.
Routine UIWheelOfFortune::PlayRewardSequence(Reward reward) {
    UIController& ui = *UIController::Instance;
    Node& label = rewardWon->GetNode();

    ShowBanner(false);
    ui.SetSplitOverlay(false);
    ui.SetMaskButtonBarActive(true);
    StartFairyFlight();
    AudioLocator::GetAudio()->PlaySound(SoundId::RewardAppear);
    rewardWon->Init(reward, SpriteOf(reward));
    label.scale = Vec3(0);
    label.SetActive(true);
    Tween::Scale(label, 1, 2).Ease(Ease::InOutElastic);
    co_await Wait(2);

    // The growing tween lasts as long as the wait above and is stopped here, so that two tweens
    // never scale the label at once.
    Tween::KillAll(label);
    Tween::Scale(label, 0, 0.25f);
    if (IsCoins(reward))
        ui.ShowCoinFxAnimation(wheelGo->WorldPosition());
    else
        ui.ShowGoldFxAnimation(wheelGo->WorldPosition());
    co_await Wait(0.75f);

    label.SetActive(false);
    co_await Wait(1);

    // No wait may come between these two lines. Otherwise the prize would be neither on its way
    // nor in the balance for a while, or would count as both if their order were changed.
    prizeOnItsWay.reset();
    Credit(reward);
    PlayChink(reward);
    co_await Wait(1);

    OnWheelOfFortuneRewardReceived.Raise();
    ui.SetMaskButtonBarActive(false);
    ui.SetSplitOverlay(true);
    ShowAd();
}

void UIWheelOfFortune::StartFairyFlight() {
    // The path needs a first point to start from. Without waypoints the fairy stays hidden and
    // silent.
    if (luckyFairyMinerWaypoints.empty()) return;
    Node& fairy = *luckyFairyMinerImage;
    Tween::KillAll(fairy);
    fairy.SetLocalPosition(luckyFairyMinerWaypoints.front());
    fairy.SetActive(true);
    Tween::LocalPath(fairy, luckyFairyMinerWaypoints, 5);
    AudioLocator::GetAudio()->PlaySound(Random::Value() < 0.5f ? SoundId::FairyFlyBy01 : SoundId::FairyFlyBy02);
}

void UIWheelOfFortune::ShowAd() {
    // Each branch here has to lead to PostVideoAdAction, directly or through an ad event, because
    // the screen stays locked until it runs.
    if (Application::IsEditor()) return PostVideoAdAction();

    FyberController& ads = *FyberController::Instance;
    if (ads.IsInterstitialReady()) {
        // Scheduled first, because the ad's start cancels it and may be reported at once.
        Invoke(&UIWheelOfFortune::PostVideoAdAction, InterstitialStartLimit);
        return ads.ShowInterstitial(VideoAdSource::WheelOfFortune);
    }
    DebugController::Log("No Interstitial-Ad ready, fallback to RewardedVideo-Ad!");
    if (ads.IsVideoReady() && ads.ShowVideo(VideoAdSource::WheelOfFortune)) return;
    DebugController::Log("No video ready, continue without it!");
    PostVideoAdAction();
}

void UIWheelOfFortune::HandleOnAdStarted(platform::AdFormat format) {
    // The interstitial has started in time, so the limit no longer applies and the end of the ad
    // continues the screen.
    if (format == platform::AdFormat::Interstitial) CancelInvoke(&UIWheelOfFortune::PostVideoAdAction);
}

void UIWheelOfFortune::PostVideoAdAction() {
    // An ad event may get here before the time limit does. Cancelling the call keeps it from
    // running a second time during the next spin.
    CancelInvoke(&UIWheelOfFortune::PostVideoAdAction);
    luckyFairyMinerImage->SetActive(false);
    UpdateAfterPostSpinActions();
}

void UIWheelOfFortune::ActionClose(const std::string& exitReason) {
    // This also turns down a close during the reward or the ad, since IsSpinning stays true until
    // the next offer.
    if (IsSpinning()) return DebugController::Log("Wheel currently spinning, don't close screen now!");
    ShowBanner(false);
    Leave(exitReason.empty() ? "CloseButton" : exitReason);
}

void UIWheelOfFortune::Leave(const std::string& exitReason) {
    // The DailyRewardController answers this event by opening another screen. The log entry after
    // it still finds its values, because OnDisable does not touch the fields it reads.
    OnWheelOfFortuneClosed.Raise(hasSpinnedWheel);
    LogExit(exitReason);
}

void UIWheelOfFortune::LogReward(const Reward& reward) const {
    // With no price to compare, the prize of a free spin counts as profit.
    bool isProfit = true;
    if (purchaseSpinPrice) {
        // A piece of gold is worth the wage of the run that would have mined it.
        const int price = purchaseSpinPrice->RewardValue();
        // For a price of 500 coins, 3 gold at a wage of 200 compare as 600 and give true. The
        // product saturates, so a large prize cannot overflow into a negative value.
        isProfit = reward.RewardType() == RewardType::Gold
                       ? SaturatingMultiply(reward.RewardValue(), Balancing::Instance->MinerWageInCoins) >= price
                       : reward.RewardValue() > price;
    }
    AnalyticsController::Instance->LogEvent(
        "WheelOfFortuneReward",
        Json::Object({{"Reward", fmt::format("{}_x{}", NameOf(reward.RewardType()), reward.RewardValue())},
                      {"SpinType", NameOf(currentWheelSpinType)},
                      {"UserProfit", isProfit}}));
}

void UIWheelOfFortune::LogExit(const std::string& exitReason) const {
    AnalyticsController::Instance->LogEvent(
        "WheelOfFortuneClosed",
        Json::Object({{"HasSpinnedWheel", hasSpinnedWheel},
                      {"NextSpinType", NameOf(currentWheelSpinType)},
                      {"ExitReason", exitReason},
                      {"HasEnoughCurrencyLeft", !purchaseSpinPrice || CanAfford(*purchaseSpinPrice)}}));
}

}
