#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"
#include "ui/UIOverlayMessage.h"

namespace Tallowfen::UI {

// The screen switcher. It knows the current screen and the one before it, and nothing further back. It sits on the
// canvas.
class UIController : public Singleton<UIController> {
public:
    using OnGameScreenChangedHandler = void(GameScreen gameScreen);
    using OnPostGameScreenChangedHandler = void(GameScreen gameScreen);
    // Raised when the current screen changes, while the new one is still hidden.
    static inline Event<OnGameScreenChangedHandler> OnGameScreenChanged;
    // Raised at the end of every OpenScreen, also when the screen stayed the same.
    static inline Event<OnPostGameScreenChangedHandler> OnPostGameScreenChanged;

    Node *panelLoading{}, *panelMainscreen{}, *panelPayOut{}, *panelRecruitMiner{}, *panelNotEnoughCoins{},
        *panelDailyReward{}, *panelOfferReward{}, *panelBoostMine{}, *panelOfferwall{}, *panelActivateNotifications{},
        *panelExit{}, *panelOfferwallVerification{}, *panelVideoBoostFeedback{}, *panelUniversalOfferwall{},
        *panelFriendsInvite{}, *panelVideoWall{}, *panelQuiz{}, *panelShop{}, *panelIabResult{},
        *panelAllMinersAtWork{}, *panelGoogleLogin{}, *panelSeasonChallenge{}, *panelSeasonChallengeAnnouncer{},
        *panelSeasonChallengeEnded{}, *panelSpecialOffer{}, *panelWheelOfFortune{}, *panelWheelOfFortuneExit{},
        *panelUIOverlayMessage{}, *panelSafeActivated{}, *panelFriendInviteSuccessful{}, *panelGambleGame{},
        *panelGambleStart{}, *panelGambleWin{}, *panelGambleFail{}, *panelGambleQuit{}, *panelPrivacyPolicy{};
    // These are not screens.
    Node *darkBackground{}, *panelNoInternetConnection{}, *panelRating{}, *panelWaitingSpinner{}, *panelNoOffer{},
        *panelForceUpdate{}, *panelOfferwallOverlay{}, *panelSplitOverlay{}, *overlayShowOnlyButtonBar{};
    Node *tutorialDynamicOverlayObjects{}, *tutorialOverlayObjects{}, *tutorialToolTippObjects{};

    void OpenScreen(GameScreen screen, const ScreenParams& parmas = {});
    GameScreen CurrentGameScreen() const { return currentGameScreen; }
    GameScreen PreviousGameScreen() const { return previousGameScreen; }
    bool IsAnyUiScreenOpen() const { return currentGameScreen != GameScreen::MainScreen; }
    // Closes a popup and returns to the previous screen. The second argument is only logged.
    void CloseMainScreenFeedbackPanel(Node& feedbackScreen, GameScreen prevGameScreen);

    void OpenOverlayMessage(const Corvask::UI::UIOverlayMessage::Params& parameter);
    void OpenStandardServerErrorMessage();

    void ShowWaitingSpinner();
    // Hides itself after two seconds.
    void ShowWaitingSpinnerWithHide();
    void HideWaitingSpinner();
    void ShowDarkBackground(bool show);
    void ShowRating(bool show);
    void ShowForceUpdateDialog();
    void ShowNoOffer(bool show);
    void SetOfferwallOverlay(bool setActive);
    // Two heights of 0 dim the whole canvas.
    void SetSplitOverlay(bool show, float topHeight = 0, float bottomHeight = 0);
    bool IsSplitOverlayActive() const;
    void SetMaskButtonBarActive(bool isActive);
    bool IsButtonBarMaskActive() const;
    bool IsAnyOverlayActive() const;
    float GetCanvasHeight() const;

    static bool CheckInternetConnection();
    // Hiding the panel starts a watchdog that brings it back when the network is gone.
    void ShowNoInternetConnection(bool show);

    // Flies an effect from a point in the world to the counter.
    void ShowCoinFxAnimation(Vec3 origin);
    void ShowGoldFxAnimation(Vec3 origin);

    bool IsTouchOverUiElement(const Gesture* gesture) const;

private:
    struct Opener;
    static const Opener* OpenerOf(GameScreen screen);

    void OnEnable() override;
    void OnStart() override;
    void Update() override;
    void OnApplicationPause(bool paused) override;

    void SetCurrentGameScreen(GameScreen screen);
    void DisableAll();
    void Open(GameScreen screen, const ScreenParams& parmas);
    void ShowPanels(GameScreen screen);
    // The screens that need more than their panels shown.
    void OpenRecruitMiner(const ScreenParams& parmas);
    void OpenNotEnoughCoins(const ScreenParams& parmas);
    void OpenIabResult(const ScreenParams& parmas);
    void OpenSeasonChallengeEnded(const ScreenParams& parmas);
    void OpenUiOverlayMessage(const ScreenParams& parmas);
    void OpenSafeActivated(const ScreenParams& parmas);
    void OpenFriendInviteSuccessful(const ScreenParams& parmas);
    void ShowOrHideAdBanner(bool show);

    void HandleOnCurrentTutorialStepChanged(int step);
    void HandleOnOfferwallClosed();
    void HandleOnWheelOfFortuneSpinEnded();
    void HandleOnWheelOfFortuneRewardReceived();

    Routine StartCheckInternetConnection();
    void FlyEffect(Handle<Node>& effect, const char* path, Vec3 origin, const Node& counter,
                   void (UIController::*landed)());
    void DestroyFlyingCoinFx();
    void DestroyFlyingCoinFxTask();
    void DestroyFlyingGoldFx();
    void DestroyFlyingGoldFxTask();

    GameScreen currentGameScreen = GameScreen::Loading, previousGameScreen = GameScreen::Loading;
    RoutineHandle connectionCheck;
    Handle<Node> flyingCoinFx, flyingGoldFx;
};

}
