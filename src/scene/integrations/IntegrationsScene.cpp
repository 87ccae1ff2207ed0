#include "integrations/AdjustIoController.h"
#include "integrations/AnalyticsController.h"
#include "integrations/FacebookController.h"
#include "integrations/ads/GoogleMobileAdsController.h"
#include "integrations/ads/UIFacebookNativeAdController.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "integrations/notifications/OneSignalController.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "platform/desktop/DesktopAnalytics.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopBannerAds.h"
#include "platform/desktop/DesktopNativeAds.h"
#include "platform/desktop/DesktopNotifications.h"
#include "platform/desktop/DesktopPush.h"
#include "platform/desktop/DesktopSignIn.h"
#include "platform/desktop/DesktopSocial.h"
#include "scene/GameScene.h"
#include "scene/integrations/IntegrationScreens.h"
#include "ui/UIController.h"

namespace scene {
namespace {

void AddStandIns(GameScene& game) {
    using namespace platform;
    game.services.Add<DesktopAnalytics>();
    game.services.Add<DesktopSocial>();
    game.services.Add<DesktopAttribution>();
    game.services.Add<DesktopPush>();
    game.services.Add<DesktopNotifications>();
    game.services.Add<DesktopNativeAds>();

    Node& banner = BuildSampleBanner(game.standIns);
    game.services.Add<DesktopBannerAds>().sample = &banner;
    // A video or a wall covers the banner too.
    banner.Parent()->MoveToBack();

    // It has to hear the back key while its chooser covers the game.
    auto& signIn = game.standIns.Add<DesktopSignIn>();
    // The two refer to each other: the chooser's buttons call the sign-in, and the sign-in holds
    // the chooser. So the component is added first and gets its chooser afterwards.
    signIn.chooser = &BuildAccountChooser(game.standIns, signIn);
}

}

void AddIntegrations(GameScene& game) {
    using namespace Tallowfen;
    AddStandIns(game);

    game.services.Add<AnalyticsController>();
    game.services.Add<FacebookController>();
    game.services.Add<AdjustIoController>();
    game.services.Add<LocalNotificationController>();
    game.services.Add<RemoteNotificationController>();
    game.services.Add<OneSignalController>();
    game.services.Add<GooglePlayConnectController>();
    game.services.Add<GoogleMobileAdsController>();
    game.services.Add<UI::UIFacebookNativeAdController>();

    // Both fields have to be set by the end of this call, since ArrangePanels goes through them
    // once the features are done.
    game.ui.panelActivateNotifications = &BuildActivateNotifications(game.canvas);
    game.ui.panelGoogleLogin = &BuildGoogleLogin(game.canvas);
}

}
