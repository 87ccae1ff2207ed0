/*
 * Turns one configured task type at a time into the rows it gives. RowsFor asks four sources in a
 * fixed order, a partner's app, the app of the day, a task of the game and an offer wall, and each
 * answers with a row or nothing. The types of the rows made so far are kept between calls and hold
 * back a second app of the day and a repeated offer wall. Because of that memory the result
 * depends on the order of the calls, and a new build of the list needs a new planner. Availability
 * and coins are read from the controllers at the moment of asking.
 */
#include "offers/tasks/OfferRowPlanner.h"

#include "core/Balancing.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "offers/ads/FyberController.h"
#include "offers/networks/NativeXController.h"
#include "offers/networks/TapResearchController.h"
#include "offers/providers/AdscendAPIController.h"
#include "offers/providers/AnnecyAPIController.h"
#include "offers/providers/FyberAPIController.h"
#include "offers/providers/InstalAPIController.h"
#include "offers/providers/MiyukiAPIController.h"
#include "offers/providers/SoftGamesAPI.h"
#include "offers/providers/SuperRewards.h"
#include "offers/tasks/PartnerOffer.h"
#include "offers/tasks/PreOfferwallController.h"
#include "offers/tasks/UIOfferEntry.h"
#include "platform/PollfishSdk.h"
#include "rewards/invites/AppPackageController.h"
#include "rewards/quiz/QuizController.h"
#include "tutorial/TutorialController.h"

namespace Tallowfen::UI {
namespace {

using namespace Corvask;
using enum PreOfferwallType;

OfferRow TermRow(PreOfferwallType type, const std::string& title, const std::string& description, int value) {
    return {
        type,
        {{Helpers::GetLocalizedString(title, type == VideoInstall), Helpers::GetLocalizedString(description), value}}};
}

// Derives both term keys from the type's name: a type named "Quiz" gets "PreOfferwall.Quiz.Title"
// and "PreOfferwall.Quiz.Description". Types whose terms don't follow this pattern call TermRow
// with their own keys.
OfferRow NamedRow(PreOfferwallType type, int value) {
    const std::string prefix = "PreOfferwall." + NameOf(type);
    return TermRow(type, prefix + ".Title", prefix + ".Description", value);
}

// The row is an argument and is therefore built even when it is then dropped, so building it must
// not depend on isListed being true.
std::optional<OfferRow> RowIf(bool isListed, OfferRow row) {
    return isListed ? std::optional(std::move(row)) : std::nullopt;
}

// A running lock keeps the row in the list although the player has rated by then. Without a lock,
// a rating or a received reward is enough to drop it.
bool IsRatingListed() {
    const auto& player = *GameState::Instance;
    return Balancing::Instance->IsRateTaskEnabled() &&
           (PreOfferwallController::Instance->IsLockedOfferwallTaskActive(RateOurApp) ||
            (!player.IsRated() && !player.RateAppRewardReceived));
}

OfferRow WheelRow() {
    OfferRow row = TermRow(WheelOfFortune, "PreOfferwall.Title.WheelOfFortune", "PreOfferwall.Desc.WheelOfFortune", 0);
    // The placeholder is replaced after the localization, so each translation can put it where it
    // likes. TermRow has filled content, which is why it can be dereferenced here.
    row.content->description = Replace(row.content->description, "[TopReward]", UIOfferEntry::TopWheelRewardText());
    return row;
}

// Types without a case give nothing here and are left to the other sources. The rows made from
// {type} alone carry no content.
std::optional<OfferRow> TaskRow(PreOfferwallType type) {
    const auto& config = *Balancing::Instance;
    const auto& pollfish = platform::PollfishSdk::Get();
    switch (type) {
        case VideoInstall: return NamedRow(type, config.VideoInstallRewardCoins);
        case DailyReward:
            return TermRow(type, "PreOfferwall.Title.DailyReward", "PreOfferwall.Desc.DailyReward",
                           config.DailyRewardInCoins);
        case VideoWall: return NamedRow(type, config.VideoWallRewardCoins);
        case WheelOfFortune: return WheelRow();
        case Quiz: return RowIf(QuizController::Instance->HasUnSolvedQuiz(), NamedRow(type, config.QuizRewardCoins));
        case TapResearch: return RowIf(TapResearchController::Instance->IsSurveyWallAvailable(), {type});
        case Pollfish: return RowIf(pollfish.IsSurveyPresent() && !pollfish.IsSurveyCompleted(), {type});
        case RateOurApp: return RowIf(IsRatingListed(), NamedRow(type, config.RateTaskCoinReward));
        case Notification:
            // An existing push token means that notifications are already on, so there is nothing
            // left to reward.
            return RowIf(RemoteNotificationController::Instance->PushToken.empty(),
                         TermRow(type, "Push.Activate.Title", "Push.Activate.Description",
                                 config.NotificationActivateRewardCoins));
        case FriendsInvite:
            return TermRow(type, "PreOfferwall.Invite.Header", "PreOfferwall.Invite.Description",
                           config.ShareInviteRewardInCoins);
        default: return std::nullopt;
    }
}

// Null means that the type brings no app of the day. Miyuki, Adscend and Annecy appear here and in
// IsOfferwallWithOffers, so one configured entry of these can give two rows.
const OfferProviderClient* AppOfTheDayProvider(PreOfferwallType type) {
    switch (type) {
        case FyberAppOfTheDay: return FyberAPIController::Instance;
        case Miyuki: return MiyukiAPIController::Instance;
        case Adscend: return AdscendAPIController::Instance;
        case Annecy: return AnnecyAPIController::Instance;
        default: return nullptr;
    }
}

bool IsOfferwallWithOffers(PreOfferwallType type) {
    switch (type) {
        case Fyber: return FyberController::Instance->IsOfferwallReady();
        // The leading :: reaches the global class, which the enumerator of the same name hides in
        // this namespace.
        case PreOfferwallType::SuperRewards: return !::SuperRewards::offers->empty();
        case SoftGames: return !SoftGamesAPI::offers->empty();
        case NativeX: return NativeXController::IsPlatformAdFetched();
        case Adscend: return !AdscendAPIController::Instance->AllOffers.empty();
        case Instal: return !InstalAPIController::Instance->AllOffers.empty();
        case Annecy: return !AnnecyAPIController::Instance->AllOffers.empty();
        case FyberGames: return !FyberAPIController::Instance->GameOffers.empty();
        // These four are listed without asking whether they have offers at the moment.
        case Tapjoy:
        case Kazoolink:
        case Miyuki:
        case SuperSonicAds: return true;
        default: return false;
    }
}

}

// RowsFor does not apply this filter, so the code that walks the list has to ask for it
// separately.
bool OfferRowPlanner::PassesOfferFilter(PreOfferwallType type) {
    constexpr std::array dailyTypes = {DailyReward, WheelOfFortune, Notification, FriendsInvite, Quiz};
    return !Balancing::Instance->IsHideActive() || std::ranges::count(dailyTypes, type) > 0;
}

std::vector<OfferRow> OfferRowPlanner::RowsFor(PreOfferwallType type) {
    std::vector<OfferRow> rows;
    // All four answers are complete before the first type is noted, so rows from one call never
    // suppress each other. Adscend with an app and offers gives both an app row and a wall row; a
    // second Adscend in the list gives neither.
    for (const auto& row : {PartnerRow(type), AppOfTheDayRow(type), TaskRow(type), OfferwallRow(type)}) {
        if (!row) continue;
        rows.push_back(*row);
        // The noted type is that of the row, which can differ from the one asked for: an app from
        // Miyuki is noted as FyberAppOfTheDay, so Miyuki's own wall can still follow.
        createOfferwallTypes.insert(row->type);
    }
    return rows;
}

std::optional<OfferRow> OfferRowPlanner::PartnerRow(PreOfferwallType type) {
    // The flag is set by the first call, whatever its type and whether or not a placeholder
    // results. In the tutorial an unlisted partner at the head of the list becomes a PlaceHolder
    // row; the same partner after a Quiz gives nothing.
    const bool isFirstTask = !std::exchange(createdPlaceHolderOffer, true);
    const auto partner = PartnerOffer::Of(type);
    if (!partner || type == SorrelbayInstant) return std::nullopt;
    if (!partner->isListed)
        return RowIf(isFirstTask && TutorialController::Instance->IsInTutorial(), NamedRow(PlaceHolder, 0));
    // The row changes its type and with it the link that a tap opens. The coins are the same,
    // since both types are configured with SorrelbayRewardCoins.
    const bool viaMessenger = type == Sorrelbay && AppPackageController::Instance->IsFacebookMessengerInstalled;
    return NamedRow(viaMessenger ? SorrelbayInstant : type, partner->rewardCoins);
}

// The first configured provider with an app wins. Its row has the type FyberAppOfTheDay whoever
// the provider is, because StartTask opens that type through the row's own clickURL. Data is read
// only after AppOfTheDayAvailable was found true.
std::optional<OfferRow> OfferRowPlanner::AppOfTheDayRow(PreOfferwallType type) const {
    const auto* provider = AppOfTheDayProvider(type);
    if (!provider || !provider->AppOfTheDayAvailable || createOfferwallTypes.contains(FyberAppOfTheDay))
        return std::nullopt;
    const AppOfTheDayData& app = *provider->Data;
    return OfferRow{FyberAppOfTheDay, {{app.Title, app.Description, app.RewardValue, app.IconURL, app.URL}}};
}

std::optional<OfferRow> OfferRowPlanner::OfferwallRow(PreOfferwallType type) const {
    return RowIf(!createOfferwallTypes.contains(type) && IsOfferwallWithOffers(type), {type});
}

}
