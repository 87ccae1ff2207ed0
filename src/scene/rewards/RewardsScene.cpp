#include "rewards/invites/AppPackageController.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/quiz/QuizController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/specialoffer/SpecialOfferController.h"
#include "rewards/wheel/DailyRewardController.h"
#include "scene/GameScene.h"
#include "scene/rewards/RewardScreens.h"
#include "ui/UIController.h"

namespace scene {

void AddRewards(GameScene& game) {
    game.services.Add<Tallowfen::PayoutController>();
    game.services.Add<Tallowfen::DailyRewardController>();
    game.services.Add<Tallowfen::QuizController>();
    game.services.Add<Tallowfen::AppPackageController>();
    game.services.Add<Corvask::SeasonChallengeController>();
    game.services.Add<Corvask::SpecialOfferController>();

    // A deployment without a drawing carries the compact layout instead of the raffle.
    const bool isSeasonCompact = Settings::Get("SeasonLayout") == "compact";

    auto& ui = game.ui;
    ui.panelPayOut = &BuildPayoutScreen(game.canvas);
    ui.panelSafeActivated = &BuildSafeActivatedDialog(game.canvas);
    ui.panelWheelOfFortune = &BuildWheelScreen(game.canvas, ui);
    ui.panelWheelOfFortuneExit = &BuildWheelExitDialog(game.canvas);
    ui.panelDailyReward = &BuildDailyRewardDialog(game.canvas);
    // Only one of the two layouts is built, and both fill the same field. Any setting other than
    // exactly "compact", an empty one included, gives the raffle.
    ui.panelSeasonChallenge =
        isSeasonCompact ? &BuildCompactSeasonScreen(game.canvas) : &BuildRaffleScreen(game.canvas);
    ui.panelSeasonChallengeAnnouncer = &BuildSeasonAnnouncerDialog(game.canvas);
    ui.panelSeasonChallengeEnded = &BuildSeasonEndedDialog(game.canvas);
    ui.panelQuiz = &BuildQuizScreen(game.canvas);
    ui.panelFriendsInvite = &BuildInviteScreen(game.canvas);
    ui.panelFriendInviteSuccessful = &BuildInviteSuccessDialog(game.canvas);
    ui.panelSpecialOffer = &BuildSpecialOfferDialog(game.canvas);
    // The holders must be in the main screen under exactly these names, since the result is used
    // without a check.
    BuildWheelButton(*ui.panelMainscreen->Find("WheelButtonHolder"));
    BuildSeasonButton(*ui.panelMainscreen->Find("SeasonButtonHolder"));
    // The notice has no field in the UI controller, as it shows itself when a share happens.
    BuildShareNotice(game.standIns);
}

}
