#include "scene/GameScene.h"
#include "scene/kit/Kit.h"
#include "scene/mining/MiningScreens.h"
#include "scene/screens/Screens.h"
#include "ui/UIController.h"

namespace scene {

void AddScreens(GameScene& game) {
    auto& ui = game.ui;
    Node& canvas = game.canvas;
    ui.panelLoading = &BuildLoadingScreen(canvas);
    ui.panelPrivacyPolicy = &BuildPrivacyPolicy(canvas);
    ui.panelExit = &BuildExitDialog(canvas);
    ui.panelForceUpdate = &BuildForceUpdateDialog(canvas);
    ui.panelNoInternetConnection = &BuildNoInternetDialog(canvas);
    ui.panelRating = &BuildRatingDialog(canvas);
    ui.panelUIOverlayMessage = &BuildMessageDialog(canvas);
    ui.panelWaitingSpinner = &BuildWaitingSpinner(canvas);
    ui.panelSplitOverlay = &BuildSplitOverlay(canvas);
    // No flow asks for a name this way.
    BuildNameDialog(canvas).SetActive(false);

    // It lets touches through: the tutorial shows it while the player is to tap a mine, and dialogs stop their own.
    ui.darkBackground = &canvas.AddChild("DarkBackground").Stretched();
    ui.darkBackground->Add<Image>(Color::Black().WithAlpha(0.25f));
    ui.panelOfferwallOverlay = &kit::Dim(canvas, "OfferwallOverlay", 0.35f);
    ui.overlayShowOnlyButtonBar = &canvas.AddChild("ButtonBarMask").Stretched();
    kit::Dim(*ui.overlayShowOnlyButtonBar, "Mask", 0.3f).Stretched({.bottom = ButtonBarHeight});
}

}
