/*
 * Plays the tutorial like a player who reacts to what is on the screen. PlayUntil alternates moves
 * and short waits until a condition holds, and a move taps what fits the moment: ads first, then
 * dialogs and buttons, and mines last. A derived test steers the choices through video and
 * signsIn, and reads the course of the tutorial from two lists that event subscriptions fill.
 */
#pragma once

#include "mining/field/Mine.h"
#include "support/MiningTest.h"
#include "tutorial/TutorialController.h"

// A new player who does what the screen asks, and nothing else.
class FirstRunTest : public MiningTest {
protected:
    using TutorialController = Tallowfen::TutorialController;
    using PreOfferwallType = Tallowfen::PreOfferwallType;
    enum class Video { Watched, Aborted, Unavailable };

    static inline const std::string StepDialog = "UITutorialOverlayDialog.ActionOnDialogTapped";
    static inline const std::string DynamicDialog = "UITutorialDynamicOverlayDialog.ActionOnDialogButtonTapped";

    static TutorialController& Tutorial() { return *TutorialController::Instance; }
    static int Step() { return Tutorial().CurrentTutorialStep(); }

    void Begin() {
        options.settings.Set("SampleVideoSeconds", 2);
        Launch();
        WaitUntilStarted();
    }

    void PlayUntil(const std::function<bool()>& isThere) {
        // At most 150 moves of up to 15 frames each, half a second, so about 75 seconds of waiting
        // besides what the moves themselves take. The condition is checked after each frame, so
        // that play stops close to the change.
        for (int move = 0; move < 150 && !isThere(); ++move) {
            Move();
            for (int frame = 0; frame < 15 && !isThere(); ++frame) Wait(1.0 / 30);
        }
        // Getting stuck throws, so that a test cannot carry on from the wrong place, and the
        // message shows what was on the screen.
        if (!isThere()) throw std::runtime_error("The tutorial is stuck: " + game->Look().Print());
    }
    void PlayTo(int step) {
        PlayUntil([=] { return Step() == step; });
    }
    void PlayToEnd() {
        PlayUntil([] { return Tutorial().HasSeenTutorialEndMessage(); });
    }

    // Watched sees ads through, Aborted closes them early, and Unavailable drops them when the
    // boost screen is up.
    Video video = Video::Watched;
    bool signsIn = false;
    std::vector<int> steps;
    std::vector<PreOfferwallType> taskTutorials;

private:
    bool TapIfThere(const std::string& target) {
        // Looks in the snapshot taken at the start of the move, not at the live screen.
        if (std::ranges::count(targets, target, &Drive::Target::name) == 0) return false;
        Tap(target);
        return true;
    }

    void Move() {
        targets = game->Targets();
        if (TapIfThere("StandIn.Complete")) return;
        if (CanTap("StandIn.Close")) return video == Video::Aborted ? Tap("StandIn.Close") : WatchVideo();
        // There is no return here: once the ads are dropped, the move goes on to tap the boost
        // button as usual.
        if (Screen() == GameScreen::BoostMine && video == Video::Unavailable) DropAds();
        if (Screen() == GameScreen::GambleMineGame && Tutorial().IsInTutorial()) return Strike(false);
        if (Step() == 10) {
            TapIfThere(signsIn ? "UIGoogleLogin.ActionLogin" : "UIGoogleLogin.ActionCancel");
            // The move ends here even if the login button is not there yet, so nothing else is
            // tapped during this step.
            return;
        }
        if (Step() == 8 && TapIfThere("UIMainscreen.ActionOpenPayoutScreen")) return;
        // The order of the list is the order of preference, and one tap ends the move, since the
        // snapshot may no longer hold after it.
        for (const std::string& target : Buttons)
            if (TapIfThere(target)) return;

        if (Screen() != GameScreen::MainScreen) return;
        for (int id : {TutorialController::TutorialMineId, TutorialController::TutorialGameMineId}) {
            // A watched video has ended the run, and its feedback is on the way.
            if (Step() == 5 && Slot(id).MineBoostCount > 0) return;
            if (Tallowfen::Mine::Find(id)->tutorialArrow->IsShown()) TapIfThere(Target(id));
        }
    }

    const std::vector<std::string> Buttons{"UIPrivacyPolicy.ActionAccept",
                                           StepDialog,
                                           DynamicDialog,
                                           "UITutorialToolTippDialog.ActionOnToolTippTapped",
                                           "UIBoostMine.ActionBoost",
                                           "UIVideoBoost.ActionOnOk",
                                           "UIPayout.ActionClose",
                                           "UIPreOfferwall.ActionOnBackButtonTapped",
                                           "UIOfferwallVerification.ActionExit",
                                           "UIGambleMineIntro.ActionOk",
                                           "UIGambleMineFail.ActionClose"};
    std::vector<Drive::Target> targets;
    // The subscriptions are declared after the lists they write to, so they are destroyed first.
    const Subscription stepListener =
        TutorialController::OnCurrentTutorialStepChanged.Subscribe([this](int step) { steps.push_back(step); });
    const Subscription taskListener = TutorialController::OnDynamicPreOfferwallTutorialStateChanged.Subscribe(
        [this](PreOfferwallType task, bool started) {
            // Only the start of a task's tutorial is noted, in order of occurrence, and one that
            // starts twice appears twice.
            if (started) taskTutorials.push_back(task);
        });
};
