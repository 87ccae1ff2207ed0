/*
 * Builds the game's node tree: services, map, a main and a UI camera, and the canvas, which the
 * features then fill. The tree stays inactive meanwhile, so that components start with their
 * references set. Once the features have handed their panels to the UI controller, the panels are
 * put in drawing order and hidden, except for the loading screen.
 */
#include "scene/GameScene.h"

#include "engine/Engine.h"
#include "engine/ui/Canvas.h"
#include "engine/world/Camera.h"
#include "platform/desktop/DesktopDevice.h"
#include "ui/UIController.h"
#include "ui/UINamePopUp.h"

namespace scene {
namespace {

using Tallowfen::UI::UIController;

// Stacks the panels from the back to the front, with only the loading screen shown.
void ArrangePanels(UIController& ui) {
    // It is no screen of the switcher's, yet it is a dialog like the others and lies over the main screen.
    Node* namePopUp = &ui.GetNode().GetInChildren<Tallowfen::UI::UINamePopUp>()->GetNode();
    // Each pass moves its panel to the front, so the last entry ends up on top. A new panel needs
    // an entry here, or it stays behind the listed ones and keeps its own active state. The fields
    // are read only now, after the features have run, and each must have been set.
    for (Node** panel : {
             &ui.darkBackground,
             &ui.panelMainscreen,

             &ui.panelPayOut,
             &ui.panelOfferwall,
             &ui.panelUniversalOfferwall,
             &ui.panelFriendsInvite,
             &ui.panelVideoWall,
             &ui.panelQuiz,
             &ui.panelShop,
             &ui.panelSeasonChallenge,
             &ui.panelGambleGame,

             &ui.panelOfferwallOverlay,
             &ui.panelSplitOverlay,
             &ui.overlayShowOnlyButtonBar,
             // Its tips are about the map, so a dialog that opens over the map covers them.
             &ui.tutorialToolTippObjects,

             &ui.panelWheelOfFortune,
             &ui.panelWheelOfFortuneExit,
             &ui.panelRecruitMiner,
             &ui.panelNotEnoughCoins,
             &ui.panelDailyReward,
             &ui.panelOfferReward,
             &ui.panelBoostMine,
             &ui.panelActivateNotifications,
             &ui.panelExit,
             &ui.panelOfferwallVerification,
             &ui.panelVideoBoostFeedback,
             &ui.panelAllMinersAtWork,
             &ui.panelGoogleLogin,
             &ui.panelSeasonChallengeAnnouncer,
             &ui.panelSeasonChallengeEnded,
             &ui.panelSpecialOffer,
             &ui.panelSafeActivated,
             &ui.panelFriendInviteSuccessful,
             &ui.panelGambleStart,
             &ui.panelGambleWin,
             &ui.panelGambleFail,
             &ui.panelGambleQuit,
             &ui.panelIabResult,

             &ui.tutorialOverlayObjects,
             &ui.tutorialDynamicOverlayObjects,

             &ui.panelRating,
             &ui.panelNoOffer,
             &namePopUp,
             &ui.panelUIOverlayMessage,
             &ui.panelPrivacyPolicy,
             &ui.panelLoading,
             &ui.panelWaitingSpinner,
             &ui.panelForceUpdate,
             &ui.panelNoInternetConnection,
         }) {
        // A panel may lie inside a holder of its own, which stays shown.
        Node* outermost = *panel;
        while (outermost->Parent() != &ui.GetNode()) outermost = outermost->Parent();
        // Drawing order is settled among the controller's direct children, so the holder is moved
        // while the panel itself is switched. The panel has to lie somewhere below the
        // controller's node for the climb to end.
        outermost->MoveToFront();
        (*panel)->SetActive(*panel == ui.panelLoading);
    }
}

}

Node& BuildGame() {
    Node& root = Application::Root().AddChild("Game");
    root.SetActive(false);
    Node& services = root.AddChild("Services");
    services.Add<platform::DesktopDevice>();

    Node& map = root.AddChild("Map");
    Node& cameraNode = root.AddChild("MainCamera");
    cameraNode.tag = "MainCamera";
    auto& camera = cameraNode.Add<Camera>();
    Node& uiCameraNode = cameraNode.AddChild("UiCamera");
    uiCameraNode.tag = "UiCamera";
    auto& uiCamera = uiCameraNode.Add<Camera>();
    uiCamera.leader = &camera;

    Node& canvas = uiCameraNode.AddChild("Canvas");
    canvas.Add<Canvas>().camera = &uiCamera;
    canvas.sizeDelta = Canvas::Size();
    Node& standIns = canvas.AddChild("StandIns").Stretched();
    standIns.runsWhileCovered = true;

    // The UI controller sits on the canvas node itself, which is why ArrangePanels finds the
    // panels under the controller's own node.
    GameScene game{services, map, camera, canvas, standIns, canvas.Add<UIController>()};
    for (auto add : {AddCore, AddScreens, AddMining, AddTutorial, AddOffers, AddRewards, AddIntegrations}) add(game);
    ArrangePanels(game.ui);
    // Has to follow ArrangePanels, which has just moved each panel to the front and so over this
    // layer.
    standIns.MoveToFront();
    return root;
}

}
