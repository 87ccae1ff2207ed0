/*
 * Decides which panels are visible and which screen counts as the current one. OpenScreen is the
 * main path: it puts the old panels away, records the new screen, looks up its row in the opener
 * table and shows the panels, with one event before they appear and one after. Tutorial, offerwall
 * and wheel events change panels and overlays through handlers, in part without changing the
 * current screen. Spinner, rating, notices, ad banner and flying rewards are switched separately.
 * The order of calls matters, because opening a screen clears overlays that were set earlier.
 */
#include "ui/UIController.h"

#include <array>

#include "Sound/AudioLocator.h"
#include "core/DebugController.h"
#include "engine/scene/Gestures.h"
#include "engine/scene/Input.h"
#include "engine/scene/Templates.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "integrations/ads/GoogleMobileAdsController.h"
#include "mining/counters/UISetCoinFx.h"
#include "mining/counters/UISetGoldFx.h"
#include "mining/economy/Reward.h"
#include "mining/shop/UIIabResult.h"
#include "offers/providers/SuperRewards.h"
#include "platform/Device.h"
#include "rewards/invites/UIInviteSuccessful.h"
#include "rewards/payout/UISafeActivated.h"
#include "rewards/season/UISeasonChallengeEnded.h"
#include "rewards/wheel/UIWheelOfFortune.h"
#include "tutorial/TutorialController.h"
#include "ui/UISplitOverlay.h"

namespace Tallowfen::UI {

using Corvask::UI::UIOverlayMessage;
using Corvask::UI::UISeasonChallengeEnded;
using Corvask::UI::UIWheelOfFortune;
using enum GameScreen;

namespace {

// The panels for a missing miner and for missing coins each play one of these, picked at random.
constexpr std::array NotEnoughSounds{SoundId::VoiceRealize1, SoundId::VoiceRealize2};

// What is shown beneath a screen's own panel.
enum Beneath { Nothing = 0, Dark = 1, Main = 2 };

// Does nothing while there is no ads controller or no bottom banner.
void ShowBanner(bool show) {
    const auto* ads = GoogleMobileAdsController::Instance;
    if (!ads || !ads->BannerViewBottom) return;
    if (show)
        ads->BannerViewBottom->Show();
    else
        ads->BannerViewBottom->Hide();
}

// The tweens go first, so that none keeps moving a destroyed node. The handle is emptied along
// with it, which makes a second call harmless.
void DestroyEffect(Handle<Node>& effect) {
    if (!effect) return;
    Tween::KillAll(*effect);
    std::exchange(effect, {})->Destroy();
}

}

// A row of the table in OpenerOf. The panel is a pointer to member, so one constant table serves
// without holding any node.
struct UIController::Opener {
    GameScreen screen;
    Node* UIController::*panel;
    // Bits of Beneath: Dark | Main is 3, which ShowPanels tests bit by bit and so shows both.
    int beneath = Nothing;
    // Takes over from ShowPanels.
    void (UIController::*open)(const ScreenParams&) = nullptr;
};

// Returns null for a screen without a row, which among the enum's values is None. A new screen
// needs a row here and, unless it closes itself, its panel in DisableAll.
const UIController::Opener* UIController::OpenerOf(GameScreen screen) {
    using Ui = UIController;
    static constexpr Opener Openers[] = {
        {Loading, &Ui::panelLoading},
        {MainScreen, &Ui::panelMainscreen},
        {PayOut, &Ui::panelPayOut},
        {RecruitMiner, &Ui::panelRecruitMiner, Dark | Main, &Ui::OpenRecruitMiner},
        {NotEnoughCoins, &Ui::panelNotEnoughCoins, Dark | Main, &Ui::OpenNotEnoughCoins},
        {DailyReward, &Ui::panelDailyReward, Dark | Main},
        {OfferReward, &Ui::panelOfferReward, Main},
        {BoostMine, &Ui::panelBoostMine, Dark | Main},
        {PreOfferwall, &Ui::panelOfferwall},
        {ActivateNotifications, &Ui::panelActivateNotifications, Dark | Main},
        {Exit, &Ui::panelExit, Dark | Main},
        {OfferwallVerification, &Ui::panelOfferwallVerification, Dark | Main},
        {BoostFeedback, &Ui::panelVideoBoostFeedback, Main},
        {UniversalOfferwall, &Ui::panelUniversalOfferwall},
        {FriendsInvite, &Ui::panelFriendsInvite},
        {VideoWall, &Ui::panelVideoWall},
        {Quiz, &Ui::panelQuiz},
        {Shop, &Ui::panelShop},
        {IabResult, &Ui::panelIabResult, Nothing, &Ui::OpenIabResult},
        {AllMinersAtWork, &Ui::panelAllMinersAtWork, Main},
        {GoogleLogin, &Ui::panelGoogleLogin, Dark},
        {SeasonChallenge, &Ui::panelSeasonChallenge},
        {SeasonChallengeAnnouncer, &Ui::panelSeasonChallengeAnnouncer},
        {SeasonChallengeEnded, &Ui::panelSeasonChallengeEnded, Nothing, &Ui::OpenSeasonChallengeEnded},
        {GameScreen::SpecialOffer, &Ui::panelSpecialOffer},
        {WheelOfFortune, &Ui::panelWheelOfFortune},
        {WheelOfFortuneExit, &Ui::panelWheelOfFortuneExit},
        {UiOverlayMessage, &Ui::panelUIOverlayMessage, Nothing, &Ui::OpenUiOverlayMessage},
        {SafeActivated, &Ui::panelSafeActivated, Nothing, &Ui::OpenSafeActivated},
        {FriendInviteSuccessful, &Ui::panelFriendInviteSuccessful, Nothing, &Ui::OpenFriendInviteSuccessful},
        {GameScreen::GambleMineGame, &Ui::panelGambleGame},
        {GambleMineGameIntro, &Ui::panelGambleStart},
        {GambleMineGameWin, &Ui::panelGambleWin},
        {GambleMineGameFail, &Ui::panelGambleFail},
        {GambleMineGameQuit, &Ui::panelGambleQuit},
        {PrivacyPolicy, &Ui::panelPrivacyPolicy},
    };
    const auto* opener = std::ranges::find(Openers, screen, &Opener::screen);
    return opener != std::end(Openers) ? opener : nullptr;
}

void UIController::OnEnable() {
    ListenWhileEnabled(TutorialController::OnCurrentTutorialStepChanged,
                       &UIController::HandleOnCurrentTutorialStepChanged);
    ListenWhileEnabled(SuperRewards::OnOfferwallClosed, &UIController::HandleOnOfferwallClosed);
    ListenWhileEnabled(UIWheelOfFortune::OnWheelOfFortuneSpinEnded, &UIController::HandleOnWheelOfFortuneSpinEnded);
    ListenWhileEnabled(UIWheelOfFortune::OnWheelOfFortuneRewardReceived,
                       &UIController::HandleOnWheelOfFortuneRewardReceived);
    HideWaitingSpinner();
}

void UIController::OnStart() {
    auto& canvas = *GetNode().Get<Canvas>();
    canvas.camera = Node::FindWithTag("UiCamera")->Get<Camera>();
    canvas.planeDistance = 5;
}

// Back asks about leaving on the main screen outside the tutorial; on other screens this method
// ignores it.
void UIController::Update() {
    if (Input::WasBackReleased() && currentGameScreen == MainScreen && !TutorialController::Instance->IsInTutorial())
        OpenScreen(Exit);
}

// Acts on the return to the app, so that a spinner or offerwall overlay from before the pause does
// not keep blocking the screen.
void UIController::OnApplicationPause(bool paused) {
    if (paused) return;
    HideWaitingSpinner();
    SetOfferwallOverlay(false);
}

// OnGameScreenChanged goes out before the new panels show, OnPostGameScreenChanged after, so a
// listener that needs the panel takes the second. Opening the current screen again rebuilds its
// panels but raises just the second. A message of type Info leaves the old panels standing and
// lies over them.
void UIController::OpenScreen(GameScreen screen, const ScreenParams& parmas) {
    // A push can name this screen, but cannot say how many friends have joined.
    if (screen == FriendInviteSuccessful && !ParamAt<int>(parmas, 0)) screen = MainScreen;

    DebugController::Log(fmt::format("OpenScreen({} -> {})", NameOf(currentGameScreen), NameOf(screen)));
    if (screen != UiOverlayMessage || UIOverlayMessage::ParseParams(parmas).Type != UIOverlayMessage::Type::Info)
        DisableAll();
    SetCurrentGameScreen(screen);
    // Both overlays are cleared between the two events, so whoever wants one on the new screen
    // must set it after this point.
    SetSplitOverlay(false);
    SetOfferwallOverlay(false);
    Open(screen, parmas);
    // A wheel without a spin to offer has closed itself again by now.
    ShowBanner(screen == VideoWall || screen == Quiz || (screen == WheelOfFortune && panelWheelOfFortune->IsActive()));
    // Passes the field instead of the argument, as a panel that closed itself while opening may
    // have changed it.
    OnPostGameScreenChanged.Raise(currentGameScreen);
}

void UIController::CloseMainScreenFeedbackPanel(Node& feedbackScreen, GameScreen prevGameScreen) {
    DebugController::Log(
        fmt::format("CloseMainScreenFeedbackPanel(), {} -> {}", NameOf(currentGameScreen), NameOf(prevGameScreen)));
    ShowDarkBackground(false);
    feedbackScreen.SetActive(false);
    // The screen that the panel went back to is the one shown: a panel that opened over another screen, as a late
    // reply's may, had put that screen away.
    const Opener* back = OpenerOf(previousGameScreen);
    // An inactive panel has to be brought back by a full OpenScreen. For the main screen, or a
    // panel still active beneath, changing the record is enough.
    if (previousGameScreen != MainScreen && back && !(this->*back->panel)->IsActive())
        return OpenScreen(previousGameScreen);
    // The two fields trade places: after BoostMine over MainScreen, MainScreen is current and
    // BoostMine is previous.
    SetCurrentGameScreen(previousGameScreen);
}

// The early return keeps previousGameScreen from becoming the current screen when a screen is
// opened twice, which would lose the way back. The argument is taken by value because
// CloseMainScreenFeedbackPanel passes previousGameScreen, which is overwritten here.
void UIController::SetCurrentGameScreen(GameScreen screen) {
    if (screen == currentGameScreen) return;
    previousGameScreen = std::exchange(currentGameScreen, screen);
    OnGameScreenChanged.Raise(screen);
}

// The shop's result closes itself, as do the panels that report a missing network, offer or update.
void UIController::DisableAll() {
    // The dark background, the spinner, the rating and the button bar mask are in this list too,
    // so they must be turned on after a screen is opened, not before.
    for (Node* panel : {darkBackground,
                        panelMainscreen,
                        panelRecruitMiner,
                        panelPayOut,
                        panelNotEnoughCoins,
                        panelDailyReward,
                        panelOfferReward,
                        panelBoostMine,
                        panelAllMinersAtWork,
                        panelLoading,
                        panelOfferwall,
                        panelActivateNotifications,
                        panelRating,
                        panelUniversalOfferwall,
                        panelExit,
                        panelOfferwallVerification,
                        panelVideoBoostFeedback,
                        panelWaitingSpinner,
                        panelFriendsInvite,
                        panelVideoWall,
                        panelQuiz,
                        panelShop,
                        panelGoogleLogin,
                        panelSeasonChallenge,
                        panelSeasonChallengeAnnouncer,
                        panelSeasonChallengeEnded,
                        panelSpecialOffer,
                        panelWheelOfFortune,
                        panelWheelOfFortuneExit,
                        panelUIOverlayMessage,
                        overlayShowOnlyButtonBar,
                        panelSafeActivated,
                        panelFriendInviteSuccessful,
                        panelGambleGame,
                        panelGambleStart,
                        panelGambleWin,
                        panelGambleFail,
                        panelGambleQuit,
                        panelPrivacyPolicy})
        panel->SetActive(false);
}

// A row's own function replaces ShowPanels and has to call it itself. None has no row, so it
// becomes the current screen and shows nothing.
void UIController::Open(GameScreen screen, const ScreenParams& parmas) {
    const Opener* opener = OpenerOf(screen);
    if (!opener)
        DebugController::Log(fmt::format("No Screen '{}' found!", NameOf(screen)));
    else if (opener->open)
        (this->*opener->open)(parmas);
    else
        ShowPanels(screen);
}

void UIController::ShowPanels(GameScreen screen) {
    // Dereferenced unchecked, so the screen must have a row. Open has looked it up before, and the
    // other callers name theirs outright.
    const Opener& opener = *OpenerOf(screen);
    if (opener.beneath & Dark) ShowDarkBackground(true);
    if (opener.beneath & Main) panelMainscreen->SetActive(true);
    (this->*opener.panel)->SetActive(true);
}

void UIController::OpenRecruitMiner(const ScreenParams& /*parmas*/) {
    ShowPanels(RecruitMiner);
    AudioLocator::GetAudio()->PlaySound(Random::Pick(NotEnoughSounds));
}

void UIController::OpenNotEnoughCoins(const ScreenParams& /*parmas*/) {
    ShowPanels(NotEnoughCoins);
    AudioLocator::GetAudio()->PlaySound(Random::Pick(NotEnoughSounds));
}

void UIController::OpenIabResult(const ScreenParams& parmas) {
    const auto* itemId = ParamAt<std::string>(parmas, 0);
    const auto* state = ParamAt<IABController::IabResultState>(parmas, 1);
    // Without both the item and its result there is nothing to report, and the panel stays closed.
    if (!itemId || !state) return;
    panelIabResult->Get<UIIabResult>()->Init(*itemId, *state);
    ShowPanels(IabResult);
}

void UIController::OpenSeasonChallengeEnded(const ScreenParams& parmas) {
    ShowPanels(SeasonChallengeEnded);
    // The winner is optional; without one the panel opens as it stands.
    if (const auto* winner = ParamAt<std::string>(parmas, 0))
        panelSeasonChallengeEnded->Get<UISeasonChallengeEnded>()->Init(*winner);
}

void UIController::OpenUiOverlayMessage(const ScreenParams& parmas) {
    ShowPanels(UiOverlayMessage);
    const auto parameter = UIOverlayMessage::ParseParams(parmas);
    // A message of type None opens the panel without filling it.
    if (parameter.Type != UIOverlayMessage::Type::None) panelUIOverlayMessage->Get<UIOverlayMessage>()->Init(parameter);
}

void UIController::OpenSafeActivated(const ScreenParams& parmas) {
    ShowPanels(SafeActivated);
    // Shown here because the row for this screen names nothing beneath its panel.
    panelMainscreen->SetActive(true);
    // The pointer is handed on as found, null when the call brought no reward.
    panelSafeActivated->Get<UISafeActivated>()->Init(ParamAt<Reward>(parmas, 0));
}

void UIController::OpenFriendInviteSuccessful(const ScreenParams& parmas) {
    ShowPanels(FriendInviteSuccessful);
    // Relies on OpenScreen, which turns a call without the number into MainScreen. Reached any
    // other way, this could dereference null.
    panelFriendInviteSuccessful->Get<UIInviteSuccessful>()->Init(*ParamAt<int>(parmas, 0));
}

// Goes through OpenScreen like any other screen, so the message is recorded as current and follows
// the rule for Info.
void UIController::OpenOverlayMessage(const UIOverlayMessage::Params& parameter) {
    OpenScreen(UiOverlayMessage, parameter.ToObjectArray());
}

void UIController::OpenStandardServerErrorMessage() {
    // currentGameScreen is read while the message is built, before OpenScreen changes it, so the
    // message carries the screen on which the error came up.
    OpenOverlayMessage({"Server.Error.Title", "Server.Error.Desc", "Server.Error.Button", currentGameScreen,
                        UIOverlayMessage::Type::ErrorMessage});
}

void UIController::HandleOnCurrentTutorialStepChanged(int step) {
    using Tutorial = TutorialController;
    // Cleared for every step, so a step that needs the dark background has to turn it on again
    // below.
    ShowDarkBackground(false);
    switch (step) {
        case Tutorial::TutorialStepWelcome:
        case Tutorial::TutorialStepWorkerPayment:
        case Tutorial::TutorialStepTapToCollectGold:
        case Tutorial::TutorialStepEarnCoinsIntro: ShowDarkBackground(true); break;
        // ShowPanels instead of OpenScreen: the sign-in panel joins what is already visible,
        // currentGameScreen stays the same and no screen event is raised.
        case Tutorial::TutorialStepGooglePlayLogin: ShowPanels(GoogleLogin); break;
        case Tutorial::TutorialStepOffersOnlyOnce:
            OpenScreen(UniversalOfferwall);
            // Must follow OpenScreen, which switches this overlay off.
            SetOfferwallOverlay(true);
            break;
        case Tutorial::TutorialStepBestOffersIntro: SetOfferwallOverlay(false); break;
        // After the last step the background stays dark just while the gamble mine's tutorial is
        // active.
        case Tutorial::TutorialStepEnd: ShowDarkBackground(Tutorial::Instance->IsGameMineTutorialStateActive()); break;
        default: break;
    }
}

void UIController::HandleOnOfferwallClosed() {
    SetOfferwallOverlay(false);
    SetSplitOverlay(false);
}

// The wheel's prize flies to the main screen's counters.
void UIController::HandleOnWheelOfFortuneSpinEnded() {
    // The check keeps an event that arrives after the player has left the wheel from bringing the
    // main screen up over another screen.
    if (currentGameScreen == WheelOfFortune) panelMainscreen->SetActive(true);
}

// Undoes HandleOnWheelOfFortuneSpinEnded once the prize has arrived, leaving the wheel alone on
// view.
void UIController::HandleOnWheelOfFortuneRewardReceived() {
    if (currentGameScreen == WheelOfFortune) panelMainscreen->SetActive(false);
}

void UIController::ShowWaitingSpinner() {
    panelWaitingSpinner->SetActive(true);
}

void UIController::ShowWaitingSpinnerWithHide() {
    ShowWaitingSpinner();
    // Drops the hide still pending from an earlier call, so each call gets its full two seconds:
    // called at 0 and again at 1.5, the spinner goes at 3.5 and not at 2.
    CancelInvoke(&UIController::HideWaitingSpinner);
    Invoke(&UIController::HideWaitingSpinner, 2);
}

void UIController::HideWaitingSpinner() {
    panelWaitingSpinner->SetActive(false);
}

void UIController::ShowDarkBackground(bool show) {
    darkBackground->SetActive(show);
}

// The rating lies over the current screen without becoming one, so it raises no screen event.
void UIController::ShowRating(bool show) {
    ShowDarkBackground(show);
    panelRating->SetActive(show);
}

void UIController::ShowForceUpdateDialog() {
    panelForceUpdate->SetActive(true);
}

void UIController::ShowNoOffer(bool show) {
    ShowOrHideAdBanner(show);
    ShowDarkBackground(show);
    panelNoOffer->SetActive(show);
}

void UIController::SetOfferwallOverlay(bool setActive) {
    panelOfferwallOverlay->SetActive(setActive);
}

void UIController::SetSplitOverlay(bool show, float topHeight, float bottomHeight) {
    panelSplitOverlay->SetActive(show);
    if (!show) return;
    // Without a height on either side the top part takes the whole canvas: on a canvas 1920 high,
    // 0 and 0 become 1920 and 0, while 300 and 0 stay as they are.
    const bool dimsAll = topHeight <= 0 && bottomHeight <= 0;
    panelSplitOverlay->Get<UISplitOverlay>()->SetSplit(dimsAll ? GetCanvasHeight() : topHeight,
                                                       dimsAll ? 0 : bottomHeight);
}

bool UIController::IsSplitOverlayActive() const {
    return panelSplitOverlay->IsShown();
}

void UIController::SetMaskButtonBarActive(bool isActive) {
    overlayShowOnlyButtonBar->SetActive(isActive);
}

bool UIController::IsButtonBarMaskActive() const {
    return overlayShowOnlyButtonBar->IsShown();
}

// Asks about the three tutorial dialogs, not about the masks. The method of the same name in
// UITutorialToolTippDialog asks about the masks. UITutorialHint keeps silent while this is true.
bool UIController::IsAnyOverlayActive() const {
    return tutorialDynamicOverlayObjects->IsShown() || tutorialOverlayObjects->IsShown() ||
           tutorialToolTippObjects->IsShown();
}

float UIController::GetCanvasHeight() const {
    return GetNode().Size().y;
}

bool UIController::IsTouchOverUiElement(const Gesture* gesture) const {
    // On a device the place where the touch began decides, so a drag that starts on a button and
    // slides off still counts as the button's. In the editor, or without a gesture, the pointer's
    // present place does.
    return gesture && !Application::IsEditor() ? gesture->touchStartedOverUi : Input::IsPointerOverUi();
}

// The argument is whether a panel now lies over the screen. The wheel looks after its own banner.
void UIController::ShowOrHideAdBanner(bool show) {
    // Closing a panel on the quiz brings the banner back; closing one on the main screen keeps it
    // hidden.
    ShowBanner(!show && (currentGameScreen == VideoWall || currentGameScreen == Quiz));
}

bool UIController::CheckInternetConnection() {
    return platform::Device::Get().IsNetworkReachable();
}

void UIController::ShowNoInternetConnection(bool show) {
    ShowOrHideAdBanner(show);
    ShowDarkBackground(show);
    panelNoInternetConnection->SetActive(show);
    // The check ends when it shows this panel, so closing the panel has to start it again. If the
    // network is still missing, the first check shows the panel once more.
    if (!show) connectionCheck = StartRoutine(StartCheckInternetConnection());
}

// Looks every five seconds and ends at the first failure, so one run shows the panel once.
Routine UIController::StartCheckInternetConnection() {
    while (CheckInternetConnection()) co_await Wait(5);
    ShowNoInternetConnection(true);
}

void UIController::ShowCoinFxAnimation(Vec3 origin) {
    // One coin effect exists at a time: an earlier one, in flight or landed, is removed before its
    // handle is reused. Gold has its own handle, so both kinds can fly together.
    DestroyFlyingCoinFxTask();
    FlyEffect(flyingCoinFx, "Prefabs/CoinReward_Fx", origin, *UISetCoinFx::Instance->coinFx,
              &UIController::DestroyFlyingCoinFx);
}

void UIController::ShowGoldFxAnimation(Vec3 origin) {
    DestroyFlyingGoldFxTask();
    FlyEffect(flyingGoldFx, "Prefabs/GoldReward_Fx", origin, *UISetGoldFx::Instance->goldFx,
              &UIController::DestroyFlyingGoldFx);
}

// Shared by coins and gold; the handle and the landing method tell them apart. The handle is taken
// by reference, so the caller's field owns the new node.
void UIController::FlyEffect(Handle<Node>& effect, const char* path, Vec3 origin, const Node& counter,
                             void (UIController::*landed)()) {
    effect = Application::Root().Instantiate([&](Node& root) {
        Templates::Load(path)(root);
        root.At(origin);
    });
    // The target is read once at the start, so the flight does not follow a counter that moves. It
    // takes one second, and landing starts another before the node is removed, about two in all.
    Tween::Move(*effect, counter.WorldPosition(), 1).OnComplete(Guarded(landed));
    effect->SetActive(true);
}

void UIController::DestroyFlyingCoinFx() {
    Invoke(&UIController::DestroyFlyingCoinFxTask, 1);
}

void UIController::DestroyFlyingCoinFxTask() {
    // A removal still pending from the last effect would otherwise hit the next one: landed at 1
    // and due at 2, it would take away an effect started at 1.5 after half a second.
    CancelInvoke(&UIController::DestroyFlyingCoinFxTask);
    DestroyEffect(flyingCoinFx);
}

// Leaves the landed gold visible for one more second, as DestroyFlyingCoinFx does for coins.
void UIController::DestroyFlyingGoldFx() {
    Invoke(&UIController::DestroyFlyingGoldFxTask, 1);
}

void UIController::DestroyFlyingGoldFxTask() {
    CancelInvoke(&UIController::DestroyFlyingGoldFxTask);
    DestroyEffect(flyingGoldFx);
}

}
