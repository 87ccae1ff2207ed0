#pragma once

#include "engine/Engine.h"
#include "rewards/StoredTime.h"
#include "ui/GameScreen.h"

namespace Tallowfen {
struct RaffleTicket;
struct ServerResponseData;
}

namespace Corvask {

// The weekly raffle, which the back end runs. No phase is stored: each test works it out from the season's dates and
// the synchronised clock. The component itself only listens; everything else is static.
class SeasonChallengeController : public Component {
public:
    using TicketList = std::vector<std::shared_ptr<Tallowfen::RaffleTicket>>;
    static constexpr int GoldPerTicket = 5;
    // A season holds at most the configured cap of tickets, and never fewer than a hundred are kept. A longer list is
    // cut there, as each ticket becomes a row on the screen; so is a cap beyond MostRaffleTickets, which would cost the
    // screen seconds and hundreds of megabytes.
    static constexpr std::size_t LeastRaffleTickets = 100, MostRaffleTickets = 1000;
    static std::size_t MaxRaffleTickets();

    static inline Event<void()> OnSeasonChallengeUpdated, OnTicketsToOpenReceived;
    static inline Event<void(int step, bool earnedTicked)> OnTicketProgressChanged;

    static bool IsSeasonChallengeActive();
    static bool IsParticipatingInChallenge();
    static bool IsSeasonChallengeJoinPossible();
    static bool CanCollectGoldOrTicketsForRaffle();
    static bool IsSeasonChallengeDrawingLotsActive();
    static bool InSeasonChallengeCooldownPeriode();
    static bool IsSeasonChallengeButtonVisible();
    static bool IsUnseenWinnerAvailable();
    static bool CanShowSeasonAnnouncerScreen();
    static TimeSpan GetTimeLeftInSeasonChallenge();
    // Negative once the drawing has opened.
    static TimeSpan GetTimeLeftTillDrawingLots();

    static void CheckUpdateLottery(bool forced);
    static void UpdateLotteryResponse(const Tallowfen::ServerResponseData& responseData);
    // Tickets, dates and the last winner outlast it.
    static void ResetSeasonChallenge();
    static void JoinSeasionChallenge(const std::string& email = {});
    static void ConfirmJoinSeasonChallenge(const Tallowfen::ServerResponseData& responseData);
    static void ReportInvites(int invites);

    static void CheckSeasonChallangeFlow();
    // Whether it opened the screen.
    static bool CheckSeasonChallengeEndedScreen(bool forced);
    static void ShowTicketCapReachedMessage();
    static void CreateLotteryLocalNotification();
    static void DeleteLotteryLocalNotification();

    // Every multiple of five that the total reaches or passes earns a ticket, up to the cap.
    static void ReportGoldCollected(int amount);
    // The tickets that the collected gold earns as its count goes from one value to a higher one: one at each
    // multiple of GoldPerTicket that it reaches, before the cap.
    static int TicketsEarned(int goldBefore, int goldAfter);
    static int GetTicketProgress();
    static void ReceiveRaffleTickets(const Tallowfen::ServerResponseData& responseData);
    static const TicketList& GetRaffleTicketList() { return *raffleTickets; }
    static void SetRaffleTicketOpened(int index);
    static void SendOpenedTicketsToServer();
    static void RedeemTickedResponse(const Tallowfen::ServerResponseData& responseData);
    static void SetPendingOpenTicketsDoneAfterServerReponse();
    static void SetGoldenTicketsFromServer(int goldenTickets);
    static int GetNumberOfOpenedGoldenTickets();

    // The stored state.
    static int SeasonChallengeId() { return Store::GetInt("SeasonChallengeId", -1); }
    static void SetSeasonChallengeId(int value) { Store::SetInt("SeasonChallengeId", value); }
    static bool SeasonChallengeParticipation() { return Store::GetBool("SeasonChallengeParticipation"); }
    static void SetSeasonChallengeParticipation(bool value) { Store::SetBool("SeasonChallengeParticipation", value); }
    static bool IsLotteryActive() { return Store::GetBool("IsLotteryActive"); }
    static void SetIsLotteryActive(bool value) { Store::SetBool("IsLotteryActive", value); }
    static DateTime LotteryDrawingLotsStart() { return Tallowfen::ReadStoredTime("LotteryDrawingLotsStart"); }
    static void SetLotteryDrawingLotsStart(DateTime time) {
        Tallowfen::WriteStoredTime("LotteryDrawingLotsStart", time);
    }
    static DateTime LotteryCooldownStart() { return Tallowfen::ReadStoredTime("LotteryCooldownStart"); }
    static void SetLotteryCooldownStart(DateTime time) { Tallowfen::WriteStoredTime("LotteryCooldownStart", time); }
    static DateTime LotteryCooldownEnd() { return Tallowfen::ReadStoredTime("LotteryCooldownEnd"); }
    static void SetLotteryCooldownEnd(DateTime time) { Tallowfen::WriteStoredTime("LotteryCooldownEnd", time); }
    static DateTime LotteryLastUpdateDateTime() { return Tallowfen::ReadStoredTime("LotteryLastUpdateDateTime"); }
    static void SetLotteryLastUpdateDateTime(DateTime time) {
        Tallowfen::WriteStoredTime("LotteryLastUpdateDateTime", time);
    }
    static DateTime LastSeasonChallengeVisit() { return Tallowfen::ReadStoredTime("LastSeasonChallengeVisit"); }
    static void SetLastSeasonChallengeVisit(DateTime time) {
        Tallowfen::WriteStoredTime("LastSeasonChallengeVisit", time);
    }
    static bool SeasonChallengeAnnouncerSeen() { return Store::GetBool("SeasonChallengeAnnouncerSeen"); }
    static void SetSeasonChallengeAnnouncerSeen(bool value) { Store::SetBool("SeasonChallengeAnnouncerSeen", value); }
    static bool HasSeenTicketCapReached() { return Store::GetBool("HasSeenTicketCapReached"); }
    static void SetHasSeenTicketCapReached(bool value) { Store::SetBool("HasSeenTicketCapReached", value); }
    static bool HasSeenSeasonChallengeEndScreen() { return Store::GetBool("HasSeenSeasonChallengeEndScreen"); }
    static void SetHasSeenSeasonChallengeEndScreen(bool value) {
        Store::SetBool("HasSeenSeasonChallengeEndScreen", value);
    }
    static int SeasonChallengeWinnerId() { return Store::GetInt("SeasonChallengeWinnerId", -1); }
    static void SetSeasonChallengeWinnerId(int value) { Store::SetInt("SeasonChallengeWinnerId", value); }
    static int SeasonChallengeWinnerIdSeen() { return Store::GetInt("SeasonChallengeWinnerIdSeen", -1); }
    static void SetSeasonChallengeWinnerIdSeen(int value) { Store::SetInt("SeasonChallengeWinnerIdSeen", value); }
    // The store keeps the name as the back end sent it, and it is cleaned for one line once for each name it holds;
    // saves that hold a name from before cleaning existed are shown the same way.
    static const std::string& SeasonChallengeWinnerName();
    static void SetSeasonChallengeWinnerName(const std::string& value);
    static bool NewWinnerAvailable() { return Store::GetBool("NewWinnerAvailable"); }
    static void SetNewWinnerAvailable(bool value) { Store::SetBool("NewWinnerAvailable", value); }
    static int InviteCount() { return Store::GetInt("SeasonChallengeInviteCount"); }
    static void SetInviteCount(int value) { Store::SetInt("SeasonChallengeInviteCount", value); }
    static int UnseenFriendInviteCount() { return Store::GetInt("UnseenFriendInviteCount"); }
    static void SetUnseenFriendInviteCount(int value) { Store::SetInt("UnseenFriendInviteCount", value); }
    static int DrawingLotsNotificationId() { return Store::GetInt("DrawingLotsNotificationId", -1); }
    static void SetDrawingLotsNotificationId(int value) { Store::SetInt("DrawingLotsNotificationId", value); }
    static int CollectedGoldCount() { return Store::GetInt("CollectedGoldCount"); }
    static void SetCollectedGoldCount(int value) { Store::SetInt("CollectedGoldCount", value); }
    static int OpenedTicketCount() { return Store::GetInt("OpenedTicketCount"); }
    static void SetOpenedTicketCount(int value) { Store::SetInt("OpenedTicketCount", value); }
    static int GoldenTickets() { return Store::GetInt("GoldenTickets"); }
    static void SetGoldenTickets(int value) { Store::SetInt("GoldenTickets", value); }

private:
    // A date that is not set, and the time left when there is nothing to count.
    static constexpr DateTime nullDateTime = EarliestTime;
    static constexpr TimeSpan nullTimeSpan{};

    void OnEnable() override;
    void OnApplicationPause(bool paused) override;
    void OnApplicationQuit() override;
    void HandleOnGoldChanged(int gold, int delta, bool increase);
    void HandleOnPlayerRegistered() { UpdateLottery(); }
    void HandlePostGameScreenChanged(Tallowfen::UI::GameScreen screen);
    void HandleOnPostGameScreenChanged(Tallowfen::UI::GameScreen screen);

    static bool IsUpdateRequired();
    static void UpdateLottery();
    static void CountOpenedTickets();

    static inline PerRun<TicketList> raffleTickets;
};

}
