/*
 * Puts everything about offers into the game scene, with AddOffers as the way in. It adds the
 * desktop network classes and then the controllers to the services node, puts the sign and the
 * chest on the map, and last builds the panels on the canvas. The UI gets the address of seven
 * panels, while the provider lists are built without being handed to it.
 */
#include "offers/OfferwallController.h"
#include "offers/ads/FyberController.h"
#include "offers/networks/NativeXController.h"
#include "offers/networks/PollfishController.h"
#include "offers/networks/SuperSonicAdsController.h"
#include "offers/networks/TapResearchController.h"
#include "offers/providers/AdscendAPIController.h"
#include "offers/providers/AnnecyAPIController.h"
#include "offers/providers/AppOfTheDayController.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/InstalAPIController.h"
#include "offers/providers/MiyukiAPIController.h"
#include "offers/providers/SoftGamesAPI.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/videowall/VideoWallController.h"
#include "platform/desktop/networks/DesktopFyber.h"
#include "platform/desktop/networks/DesktopWalls.h"
#include "platform/desktop/networks/NetworkServers.h"
#include "scene/GameScene.h"
#include "scene/offers/OfferScreens.h"
#include "ui/UIController.h"

namespace scene {
namespace {

// The fold over the comma adds the components from left to right, so the order in a call's list is
// the order in which they join the node.
template <class... Components>
void AddAll(Node& node) {
    (node.Add<Components>(), ...);
}

void AddStandIns(GameScene& game) {
    using namespace platform;
    AddAll<DesktopFyber, DesktopKazoolink, DesktopNativeX, DesktopSupersonic, DesktopTapResearch, DesktopPollfish>(
        game.services);
    game.standIns.Add<NetworkServers>();
    BuildSampleAds(game.standIns);
    BuildSampleWall(game.standIns);
}

void AddControllers(Node& services) {
    using namespace Tallowfen;
    using namespace Corvask;
    AddAll<OfferwallController, PreOfferwallController, VideoWallController, FyberController>(services);
    AddAll<TapResearchController, PollfishController, NativeXController, SuperSonicAdsController>(services);
    AddAll<AppOfTheDayController, FyberAPIController, AnnecyAPIController, InstalAPIController, MiyukiAPIController,
           AdscendAPIController, SoftGamesAPI>(services);
}

}

void AddOffers(GameScene& game) {
    AddStandIns(game);
    AddControllers(game.services);
    BuildSurveySign(game.map);
    BuildGameOfferChest(game.map);

    // The UI holds plain addresses of nodes here, so a panel has to live as long as its field is
    // used.
    game.ui.panelOfferwall = &BuildPreOfferwall(game.canvas);
    game.ui.panelUniversalOfferwall = &BuildUniversalOfferwall(game.canvas);
    game.ui.panelVideoWall = &BuildVideoWall(game.canvas);
    game.ui.panelOfferReward = &BuildOfferReward(game.canvas);
    game.ui.panelVideoBoostFeedback = &BuildVideoBoost(game.canvas);
    game.ui.panelNoOffer = &BuildNoOffer(game.canvas);
    game.ui.panelOfferwallVerification = &BuildOfferwallVerification(game.canvas);
    BuildProviderOfferwalls(game.canvas);
}

}
