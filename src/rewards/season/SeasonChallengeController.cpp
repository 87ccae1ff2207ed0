/*
 * Keeps the player's side of the season challenge: its phase, whether the player takes part, and
 * which of its screens have been seen. CheckUpdateLottery asks the back end for the status, and
 * UpdateLotteryResponse stores the reply, whose dates the phase checks compare with the server's
 * time. Screen changes drive the rest: on the main screen CheckSeasonChallangeFlow may open the
 * announcer, the end screen or the invite message. Seen flags keep the first two from coming up
 * again without news. Pausing the game schedules a notification for the drawing, and resuming
 * takes it back.
 */
#include "rewards/season/SeasonChallengeController.h"

#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "core/server/ServerCommunicationController.h"
#include "core/server/ServerResponseData.h"
#include "engine/data/OutsideText.h"
#include "integrations/AnalyticsController.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "mining/economy/Gold.h"
#include "rewards/season/Tickets.h"
#include "tutorial/TutorialController.h"
#include "tutorial/UITutorialDynamicOverlayDialog.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using namespace Tallowfen::UI;

namespace Corvask {
namespace {

int TicketCap() {
    return Balancing::Instance->SeasonChallengeMaxTicketCap;
}

bool IsMainScreenUncovered() {
    const auto* dialog = UITutorialDynamicOverlayDialog::Instance;
    return !UIController::Instance->IsAnyUiScreenOpen() && !UIController::Instance->IsAnyOverlayActive() &&
           !(dialog && dialog->IsOverlayActive());
}

void LogSeason(const std::string& message) {
    DebugController::Log("SeasonChallengeController | " + message);
}

// A plate of one line shows fewer letters than this even at its least size.
constexpr std::size_t WinnerNameLetters = 200;

// The winner's name as it was stored and as it is shown.
struct WinnerName {
    std::string stored, shown;
};
PerRun<std::optional<WinnerName>> cleanedWinnerName;

void RememberWinnerName(std::string stored) {
    // Has to come before the move below, after which stored can no longer be read.
    std::string shown = OutsideText::FromMarkup(stored, OutsideText::Box::OneLine, WinnerNameLetters);
    *cleanedWinnerName = WinnerName{std::move(stored), std::move(shown)};
}

}

// The reference points into the remembered pair, so its text can change with the next
// SetSeasonChallengeWinnerName; a caller that needs the old name has to copy it.
const std::string& SeasonChallengeController::SeasonChallengeWinnerName() {
    if (!*cleanedWinnerName) RememberWinnerName(Store::GetString("SeasonChallengeWinnerName"));
    return (*cleanedWinnerName)->shown;
}

void SeasonChallengeController::SetSeasonChallengeWinnerName(const std::string& value) {
    // Each lottery reply with a winner brings the name, so an unchanged one is neither written nor
    // cleaned again.
    if (*cleanedWinnerName && (*cleanedWinnerName)->stored == value) return;
    Store::SetString("SeasonChallengeWinnerName", value);
    RememberWinnerName(value);
}

void SeasonChallengeController::OnEnable() {
    ListenWhileEnabled(Gold::OnGoldChanged, &SeasonChallengeController::HandleOnGoldChanged);
    ListenWhileEnabled(ServerCommunicationController::OnPlayerRegistered,
                       &SeasonChallengeController::HandleOnPlayerRegistered);
    // Two handlers follow the same event: this one reacts to the screen that opened, the other
    // also to the screen left behind.
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &SeasonChallengeController::HandlePostGameScreenChanged);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged,
                       &SeasonChallengeController::HandleOnPostGameScreenChanged);
}

void SeasonChallengeController::OnApplicationPause(bool paused) {
    if (paused) return CreateLotteryLocalNotification();
    DeleteLotteryLocalNotification();
    CheckUpdateLottery(false);
}

// The next run asks for the status however soon it starts.
void SeasonChallengeController::OnApplicationQuit() {
    SetLotteryLastUpdateDateTime(nullDateTime);
}

// Take a drawing from hour 10 and a cool-down from hour 20 to hour 30. At hour 15 the season is
// active, can be joined and is in its drawing; at hour 25 it is active and cooling down but closed
// to new players; at hour 30 it is over.
bool SeasonChallengeController::IsSeasonChallengeActive() {
    const Balancing& balancing = *Balancing::Instance;
    return balancing.IsSeasonChallangeEnabled && IsLotteryActive() && !balancing.IsHideActive() &&
           ServerNow() < LotteryCooldownEnd();
}

bool SeasonChallengeController::IsParticipatingInChallenge() {
    return IsSeasonChallengeActive() && SeasonChallengeParticipation();
}

bool SeasonChallengeController::IsSeasonChallengeJoinPossible() {
    return IsSeasonChallengeActive() && IsServerTimeKnown() && ServerNow() < LotteryCooldownStart();
}

bool SeasonChallengeController::CanCollectGoldOrTicketsForRaffle() {
    return IsSeasonChallengeJoinPossible() && SeasonChallengeParticipation() && Tickets::GetTickets() < TicketCap();
}

bool SeasonChallengeController::IsSeasonChallengeDrawingLotsActive() {
    return IsSeasonChallengeJoinPossible() && ServerNow() >= LotteryDrawingLotsStart();
}

bool SeasonChallengeController::InSeasonChallengeCooldownPeriode() {
    return ServerNow() >= LotteryCooldownStart() && ServerNow() < LotteryCooldownEnd();
}

// The second half keeps the button for participants during the cool-down when the season no longer
// counts as active, for example because the back end reported the lottery as inactive.
bool SeasonChallengeController::IsSeasonChallengeButtonVisible() {
    return IsSeasonChallengeActive() || (SeasonChallengeParticipation() && InSeasonChallengeCooldownPeriode());
}

bool SeasonChallengeController::IsUnseenWinnerAvailable() {
    return SeasonChallengeParticipation() && !HasSeenSeasonChallengeEndScreen() && SeasonChallengeWinnerId() != -1 &&
           SeasonChallengeWinnerId() != SeasonChallengeWinnerIdSeen();
}

bool SeasonChallengeController::CanShowSeasonAnnouncerScreen() {
    return !SeasonChallengeAnnouncerSeen() && !SeasonChallengeParticipation() && IsSeasonChallengeJoinPossible() &&
           IsMainScreenUncovered();
}

TimeSpan SeasonChallengeController::GetTimeLeftInSeasonChallenge() {
    return IsSeasonChallengeActive() ? LotteryCooldownEnd() - ServerNow() : nullTimeSpan;
}

TimeSpan SeasonChallengeController::GetTimeLeftTillDrawingLots() {
    return LotteryDrawingLotsStart() - ServerNow();
}

// Forced or not, an update needs the server time, a player outside the tutorial and the season
// switched on; forced only skips the tests for need and for the minimum interval. With a minimum
// of 60 s, an unforced check 45 s after the last update stops.
void SeasonChallengeController::CheckUpdateLottery(bool forced) {
    const Balancing& balancing = *Balancing::Instance;
    const auto* tutorial = TutorialController::Instance;
    if (!IsServerTimeKnown() || !tutorial || tutorial->IsInTutorial() || !balancing.IsSeasonChallangeEnabled)
        return LogSeason("The lottery cannot be updated now");

    if (!forced) {
        if (balancing.SeasonChallengeUpdateLotteryOnlyIfRequired && !IsUpdateRequired())
            return LogSeason("The lottery needs no update");
        const double secondsPassed = TotalSeconds(ServerNow() - LotteryLastUpdateDateTime());
        if (secondsPassed < balancing.SeasonChallengeLotteryMinUpdateIntervallInSeconds)
            return LogSeason(fmt::format("The last lottery update was only {} s ago", secondsPassed));
    }
    UpdateLottery();
}

// A running season brings no news until its cool-down, and none for a participant who has seen how it ended.
bool SeasonChallengeController::IsUpdateRequired() {
    if (!IsSeasonChallengeActive()) return true;
    if (ServerNow() <= LotteryCooldownStart()) return false;
    return !IsParticipatingInChallenge() || (InSeasonChallengeCooldownPeriode() && !HasSeenSeasonChallengeEndScreen());
}

void SeasonChallengeController::UpdateLottery() {
    // A refused request leaves the update time alone, so it does not start the minimum interval.
    if (!ServerCommunicationController::Instance->UpdateLottery())
        return LogSeason("The lottery is not updated for an unregistered player");
    LogSeason("Updating the lottery");
    SetLotteryLastUpdateDateTime(ServerNow());
}

void SeasonChallengeController::UpdateLotteryResponse(const ServerResponseData& responseData) {
    const Json& data = responseData.JsonData;
    // Has to look at the stored end date before the new one is read below. Otherwise a reply that
    // brings the next season would move the end into the future, and the old season's counts and
    // participation would stay.
    if (IsServerTimeKnown() && ServerNow() > LotteryCooldownEnd()) {
        DebugController::Log("SeasonChallengeController | Cooldown has ended, reset Challenge now!");
        ResetSeasonChallenge();
        SetSeasonChallengeId(data.Int("id", -1));
    }
    SetIsLotteryActive(data.Flag("active"));

    if (const Json& winner = data["winner"]; data.Flag("winner_found") && winner.IsObject()) {
        const int id = winner.Int("id", -1);
        // A player may see the end screen before a winner is known. When id 7 then arrives, it
        // differs from the seen id, so the screen is made due again; once it was shown with 7,
        // later replies with 7 change only the name.
        if (id != SeasonChallengeWinnerIdSeen() || !HasSeenSeasonChallengeEndScreen()) {
            SetSeasonChallengeWinnerId(id);
            SetHasSeenSeasonChallengeEndScreen(false);
            SetNewWinnerAvailable(true);
        }
        SetSeasonChallengeWinnerName(winner.String("name"));
    }

    const auto readDate = [&](const char* key, void (*set)(DateTime)) {
        // A date that is not above zero leaves the stored one in place.
        if (data.Int(key) > 0) set(Helpers::TimeFromUnixTimestamp(data.Int(key)));
    };
    readDate("open_start", SetLotteryDrawingLotsStart);
    readDate("cooldown_start", SetLotteryCooldownStart);
    readDate("cooldown_end", SetLotteryCooldownEnd);
    // Raised last, so that listeners read the new state as a whole.
    OnSeasonChallengeUpdated.Raise();
}

// Clears what the player did and saw in the old season. Winner, dates and id are not touched,
// since UpdateLotteryResponse takes those from the reply.
void SeasonChallengeController::ResetSeasonChallenge() {
    SetInviteCount(0);
    SetCollectedGoldCount(0);
    SetOpenedTicketCount(0);
    SetUnseenFriendInviteCount(0);
    SetSeasonChallengeParticipation(false);
    SetSeasonChallengeAnnouncerSeen(false);
    SetHasSeenTicketCapReached(false);
    SetHasSeenSeasonChallengeEndScreen(false);
    SetNewWinnerAvailable(false);
}

// Only asks; the player takes part once ConfirmJoinSeasonChallenge has the back end's agreement.
void SeasonChallengeController::JoinSeasionChallenge(const std::string& email) {
    ServerCommunicationController::Instance->SendRequestJoinRaffle(email);
}

void SeasonChallengeController::ConfirmJoinSeasonChallenge(const ServerResponseData& responseData) {
    // Comes first so that no way out of this method leaves the spinner behind.
    UIController::Instance->HideWaitingSpinner();
    const Json& data = responseData.JsonData;
    if (!data.Exists()) return;
    LogSeason("Join reply: " + data.Print());
    if (!data.Flag("is_participating")) return UIController::Instance->OpenStandardServerErrorMessage();

    SetSeasonChallengeParticipation(true);
    AnalyticsController::Instance->LogEvent("SeasionChallengeJoin",
                                            Json::Object({{"SeasonChallengeId", SeasonChallengeId()}}));
}

void SeasonChallengeController::ReportInvites(int invites) {
    if (invites <= 0 || !IsParticipatingInChallenge()) return;
    SetInviteCount(SaturatingAdd(InviteCount(), invites));
    // Grows until CheckSeasonChallangeFlow shows it: reports of 2 and 3 invites come up as one
    // message about 5.
    SetUnseenFriendInviteCount(SaturatingAdd(UnseenFriendInviteCount(), invites));
}

void SeasonChallengeController::HandlePostGameScreenChanged(GameScreen screen) {
    if (screen == GameScreen::MainScreen) {
        CheckSeasonChallangeFlow();
    } else if (screen == GameScreen::SeasonChallengeEnded) {
        SetHasSeenSeasonChallengeEndScreen(true);
    } else if (screen == GameScreen::SeasonChallengeAnnouncer && IsSeasonChallengeActive()) {
        SetSeasonChallengeAnnouncerSeen(true);
        SetHasSeenSeasonChallengeEndScreen(true);
    } else if (screen == GameScreen::SeasonChallenge && IsSeasonChallengeActive()) {
        SetLastSeasonChallengeVisit(TimeController::GetServerOrLocalUtcTime());
        // Goes on only for a participant who stands at the ticket cap and has not been told yet.
        if (!SeasonChallengeParticipation() || HasSeenTicketCapReached() || Tickets::GetTickets() < TicketCap()) return;
        // During the drawing the tickets can be opened right away, which makes the message pointless.
        if (IsSeasonChallengeDrawingLotsActive())
            SetHasSeenTicketCapReached(true);
        else
            ShowTicketCapReachedMessage();
    }
}

// The season is over early for a player who has opened every ticket there can be.
void SeasonChallengeController::HandleOnPostGameScreenChanged(GameScreen screen) {
    if (screen == GameScreen::MainScreen &&
        UIController::Instance->PreviousGameScreen() == GameScreen::SeasonChallenge && IsParticipatingInChallenge() &&
        OpenedTicketCount() >= TicketCap())
        CheckSeasonChallengeEndedScreen(true);
}

// Opens one screen at most, so the order of the checks is their priority. The invite message waits
// for a later visit if another screen came first.
void SeasonChallengeController::CheckSeasonChallangeFlow() {
    const TutorialController& tutorial = *TutorialController::Instance;
    if (!tutorial.HasCompletedWholeTutorial() || !tutorial.HasSeenTutorialEndMessage() || !IsSeasonChallengeActive())
        return;

    if (CanShowSeasonAnnouncerScreen()) return UIController::Instance->OpenScreen(GameScreen::SeasonChallengeAnnouncer);
    if (CheckSeasonChallengeEndedScreen(false)) return;
    // At the ticket cap, or once the cool-down has begun, the count is kept and not shown.
    if (CanCollectGoldOrTicketsForRaffle() && UnseenFriendInviteCount() > 0 && IsMainScreenUncovered()) {
        UIController::Instance->OpenScreen(GameScreen::FriendInviteSuccessful, {UnseenFriendInviteCount()});
        SetUnseenFriendInviteCount(0);
    }
}

bool SeasonChallengeController::CheckSeasonChallengeEndedScreen(bool forced) {
    if (!SeasonChallengeParticipation() || HasSeenSeasonChallengeEndScreen()) return false;
    if (!forced && !InSeasonChallengeCooldownPeriode()) return false;

    std::string winnerName;
    // Has to be asked before the flag below is set, as a seen end screen rules out an unseen
    // winner. Without one the screen opens with an empty name.
    if (IsUnseenWinnerAvailable()) {
        SetSeasonChallengeWinnerIdSeen(SeasonChallengeWinnerId());
        SetNewWinnerAvailable(true);
        winnerName = SeasonChallengeWinnerName();
    }
    SetHasSeenSeasonChallengeEndScreen(true);
    // Opened last, so the flags already stand when the change of screen reaches the handlers
    // above.
    UIController::Instance->OpenScreen(GameScreen::SeasonChallengeEnded, {winnerName});
    return true;
}

void SeasonChallengeController::ShowTicketCapReachedMessage() {
    SetHasSeenTicketCapReached(true);
    // A message that is no term is shown as it stands.
    const std::string term = "SeasonChallenge.TicketLimit.Desc";
    const std::string text = Helpers::GetLocalizedString(term);
    // With a cap of 50, "[Amount] tickets" goes out as the finished text "50 tickets"; a
    // translation without a bracket is passed as its term.
    const std::string message = Contains(text, "[") ? Replace(text, "[Amount]", std::to_string(TicketCap())) : term;
    UIController::Instance->OpenOverlayMessage({"SeasonChallenge.TicketLimit.Title", message, "Button.OK",
                                                GameScreen::SeasonChallenge, UI::UIOverlayMessage::Type::Info});
}

void SeasonChallengeController::CreateLotteryLocalNotification() {
    const bool holdsUnopenedTickets = Tickets::GetTickets() > OpenedTicketCount();
    if (!LocalNotificationController::MayNotify() || !IsParticipatingInChallenge() || !holdsUnopenedTickets ||
        !IsServerTimeKnown())
        return;

    // The hour is meant by the player's own clock, on the drawing's date.
    const DateTime fireTime = StartOfDay(LotteryDrawingLotsStart()) +
                              FromSeconds(3600.0 * Balancing::Instance->SeasonChallengeNotificationFireHour);
    // Server time is moved to the player's clock because fireTime is meant by it too. With a fire
    // hour of 18 and a player at UTC+2, 15:00 server time on the drawing's day is 17:00 here,
    // which gives a delay of 3600 s.
    const DateTime localNow = ServerNow() + Clock::UtcOffset();
    if (localNow >= fireTime) return;
    SetDrawingLotsNotificationId(LocalNotificationController::SetLocalNotification(
        Helpers::GetLocalizedString("SeasonChallenge.Notification.DrawingLots.Title"),
        Helpers::GetLocalizedString("SeasonChallenge.Notification.DrawingLots.Desc"),
        Saturate(TotalSeconds(fireTime - localNow))));
}

void SeasonChallengeController::DeleteLotteryLocalNotification() {
    // An id of -1 means that none is scheduled, so a repeated call does nothing.
    if (DrawingLotsNotificationId() == -1) return;
    LocalNotificationController::DeleteNotificationByID(DrawingLotsNotificationId());
    SetDrawingLotsNotificationId(-1);
}

}
