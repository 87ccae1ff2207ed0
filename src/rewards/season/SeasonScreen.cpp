/*
 * Fills in the share buttons and the description of the season screen, and carries out the taps on
 * its buttons. The balancing settings and the installed apps decide which share buttons show, and
 * the stored season dates supply the date in the text. A share goes to ShareController first and
 * is logged only if that returns true.
 */
#include "rewards/season/SeasonScreen.h"

#include "core/Balancing.h"
#include "engine/ui/Text.h"
#include "integrations/AnalyticsController.h"
#include "offers/OfferLink.h"
#include "rewards/invites/AppPackageController.h"
#include "rewards/invites/ShareController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "ui/UIController.h"

using Corvask::SeasonChallengeController;

namespace Tallowfen::UI {
namespace {

void LogShare(const char* shareType) {
    AnalyticsController::Instance->LogEvent(
        "SeasonChallengeShareAction",
        Json::Object(
            {{"ShareType", shareType}, {"SeasonChallengeId", SeasonChallengeController::SeasonChallengeId()}}));
}

}

void SeasonScreen::UpdateShareButtonsAndDescription() {
    const Balancing& balancing = *Balancing::Instance;
    const AppPackageController& apps = *AppPackageController::Instance;
    const bool showsAll = !hideNotAvialableShareOptions;
    // With the hide flag on, a button needs both its setting and the installed app; with it off,
    // the setting alone decides. The native share depends on no app.
    buttonFacebookShare->SetActive(balancing.EnableFacebookShare && (showsAll || apps.IsFacebookInstalled));
    buttonWhatsAppShare->SetActive(balancing.EnableWhatsAppShare && (showsAll || apps.IsWhatsAppInstalled));
    buttonNativeShare->SetActive(balancing.EnableNativeShare);

    // The cooldown's start serves as the season's end date. The day is unpadded and the month has
    // two digits, so 7 March reads "7.03".
    const auto end = CalendarDate(SeasonChallengeController::LotteryCooldownStart());
    textPage1Description->SetText(Replace(Localization::Get("SeasonChallenge.Page1.Description"), "[DateEnd]",
                                          fmt::format("{}.{:02}", unsigned(end.day()), unsigned(end.month()))));
}

void SeasonScreen::ActionOpenConditionsOfParticipation() {
    OpenOfferLink(Balancing::Instance->SeasonChallengeConditionOfParticipationUrl);
}

void SeasonScreen::ActionFacebookShare() {
    if (ShareController::InviteFriendsFacebook(true)) LogShare("FacebookMessanger");
}

void SeasonScreen::ActionWhatsAppShare() {
    if (ShareController::InviteFriendsWhatsApp(true)) LogShare("WhatsApp");
}

void SeasonScreen::ActionNativeShare() {
    if (ShareController::InviteFriendsNative(true)) LogShare("NativeShare");
}

void SeasonScreen::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
