#include "core/AccountCopy.h"
#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/SaveController.h"
#include "core/TimeController.h"
#include "core/UserConfigController.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AnalyticsController.h"
#include "integrations/notifications/OneSignalController.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "offers/OfferwallController.h"
#include "offers/tasks/PreOfferwallController.h"
#include "rewards/payout/PayoutController.h"
#include "rewards/season/SeasonChallengeController.h"
#include "rewards/season/Tickets.h"
#include "rewards/wheel/DailyRewardController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using Corvask::SeasonChallengeController;
using Server = ServerCommunicationController;

// A balance that is no number reads as 0, and taking that over would empty the player's purse.
bool IsGarbled(const Json& balance) {
    return balance.Exists() && !balance.IsNumber();
}

// A reply as its handler sees it.
struct Reply {
    const ServerResponseData& envelope;
    std::int64_t code;
    RequestType type;

    bool IsOk() const { return code == 200 && Data().Exists(); }
    const Json& Data() const { return envelope.JsonData; }
    const ServerUserData& User() const { return envelope.User; }

    // A reply without a user record says nothing about the balances.
    std::optional<int> BackEndCoins() const {
        if (!User().IsPresent || IsGarbled(Data()["user"]["coins"])) return std::nullopt;
        return User().Coins;
    }
    void AdoptCoins() const {
        if (const auto coins = BackEndCoins()) BalanceLedger::SetCoinsFromServer(*coins, envelope.RequestNumber);
    }
    // False when a reply to a later request had set the gold already.
    bool AdoptGold() const {
        if (!User().IsPresent || IsGarbled(Data()["user"]["gold"])) return true;
        return BalanceLedger::SetGoldFromServer(User().Gold, envelope.RequestNumber);
    }
};

Json WithSecretsMasked(const Json& json) {
    Json masked = json.IsArray() ? Json::Array() : json;
    for (const Json& item : json.Items()) masked.Add(WithSecretsMasked(item));
    for (const auto& [key, value] : json.Members()) {
        const bool isSecret = key == "auth" || key == "password" || key.ends_with("token");
        masked.Set(key, isSecret ? Json(DebugController::Mask(value.Print())) : WithSecretsMasked(value));
    }
    return masked;
}

std::string ForLog(const Json& json) {
    return DebugController::IsDebugOutput() ? WithSecretsMasked(json).Print() : "";
}

// The spinner stands for every request that showed it, and goes with the reply to the last of them.
void HideSpinner() {
    if (!Server::IsSpinnerAwaited()) UI::UIController::Instance->HideWaitingSpinner();
}

// For the safe and the raffle, the only requests whose failure the player is told of.
bool IsOkElseShowError(const Reply& reply) {
    if (reply.IsOk()) return true;
    HideSpinner();
    UI::UIController::Instance->OpenStandardServerErrorMessage();
    return false;
}

void AdoptUserId(std::int64_t id) {
    GameState::Instance->UserIdFromServer = std::to_string(id);
    AnalyticsController::Instance->SetUserID(GameState::Instance->UserIdFromServer);
}

void ResetLogin() {
    DebugController::Log("Reset Login");
    GameState::Instance->UserIdFromServer = GameState::NoUserId;
    Server::SetIsRegisteredOnServer(false);
    SaveController::Instance->Save();
}

void HandleRegistration(const Reply& reply) {
    DebugController::Log("### Response: handle user register");
    const Json& id = reply.Data()["user"]["id"];
    const bool hasUser = reply.IsOk() && reply.Data().Has("user");

    if (hasUser && id.IsNumber() && std::to_string(id.AsInt64()) != GameState::NoUserId) {
        AdoptUserId(id.AsInt64());
        Server::SetIsRegisteredOnServer(true);
        Server::Instance->UpdateDevice("");
        Server::OnPlayerRegistered.Raise(GameState::Instance->UserIdFromServer);
    } else if (hasUser || reply.code >= 400) {
        Server::OnPlayerRegisteredFailed.Raise(Balancing::Instance->isBackendServerOnline);
    }
}

// The credential travels in a header, where a line break would end it, a NUL cut it short, and anything but visible
// ASCII is not safe on every way to the back end. Ours is 32 characters; a very long one is no credential.
bool IsSendableCredential(std::string_view password) {
    constexpr std::size_t LongestCredential = 256;
    return !password.empty() && password.size() <= LongestCredential &&
           std::ranges::all_of(password, [](unsigned char c) { return c > ' ' && c < 0x7F; });
}

bool IsAccountId(std::int64_t id) {
    return id > 0 && id <= std::numeric_limits<std::int32_t>::max();
}

void HandleGoogleLogin(const Reply& reply) {
    if (reply.Data().Int("user_changed", -1) != 1) return;
    // Half a credential, or one that cannot be sent, would lock the player out of both accounts.
    const std::string password = reply.Data().String("auth");
    if (!reply.User().HasId || !IsAccountId(reply.User().Id) || !IsSendableCredential(password)) {
        DebugController::LogWarning("ServerCommunicationController | An account switch without a usable credential");
        return;
    }
    const bool isSwitch =
        !Server::IsRegisteredOnServer() || GameState::Instance->UserIdFromServer != std::to_string(reply.User().Id);

    // The handed-over credential is the account's from now on, also where the device held no account before: without
    // the registration it would never be sent, and every sign-in would be answered with the same switch.
    if (!reply.User().Name.empty()) Server::SetUserName(reply.User().Name);
    AdoptUserId(reply.User().Id);
    GameState::Instance->SetPassword(password);
    Server::SetIsRegisteredOnServer(true);
    AccountCopy::HandleReplacement();
    SaveController::Instance->Save();
    // A switch to the account that the device holds already is none; only the credential may have been renewed.
    if (!isSwitch) return;
    AppStartController::Instance->RefreshOnAppStartFinished();
    Server::Instance->GetCurrencyStanding();
}

void HandleFinishedOffers(const Reply& reply) {
    DebugController::Log("### Response: handle finished offers");
    if (reply.IsOk()) {
        // The coin balance holds the listed transactions already, and the intake leaves them out of it.
        const Json& transactions = reply.Data()["transactions"];
        OfferwallController::Instance->ReceivedFinishedOffers(
            reply.Data(), transactions.IsArray() ? reply.BackEndCoins() : std::nullopt, reply.envelope.RequestNumber);
        if (transactions.IsArray() && transactions.Items().empty()) reply.AdoptGold();
        DailyRewardController::SetDailyFreeSpinReceived(reply.User().WheelOfFortune.lastSpinTime);
        DailyRewardController::SetLastSpinType(reply.User().WheelOfFortune.lastSpinType);
    }
    HideSpinner();
}

void HandleRewardedPush(const Reply& reply) {
    if (!reply.IsOk()) {
        DebugController::LogWarning(fmt::format(
            "ServerCommunicationController | Error RewardedPush: ResponseData.JsonData[IsNull]={}, ResponseCode: {}",
            BoolText(!reply.Data().Exists()), reply.code));
    } else if (OneSignalController::Instance) {
        OneSignalController::Instance->HandleRewardedPushResponse();
        reply.AdoptCoins();
    }
}

void HandleAppRated(const Reply& reply) {
    if (reply.Data().Int("value", Balancing::Instance->RateTaskCoinReward) >= 0) return;
    DebugController::Log("ServerCommunicationController | User already rated app, no additional payout!");
    PreOfferwallController::Instance->RemoveActivePreOfferwallTaskLock(PreOfferwallType::RateOurApp);
    GameState::Instance->SetRewardReceived(&GameState::RateAppRewardReceived);
}

void HandleTaskPayout(const Reply& reply) {
    const std::string task = NameOf(reply.type);
    const int value = reply.Data().Int("value");
    if (!reply.IsOk()) {
        DebugController::LogWarning("ServerCommunicationController | Error while processing ServerResponse of " + task);
    } else if (value < 0) {
        DebugController::LogWarning(
            fmt::format("ServerCommunicationController | User already did AppTask '{}' no additional payout!", task));
    } else {
        DebugController::Log(fmt::format(
            "ServerCommunicationController | Payout for AppTask '{}' with {} Coins verified -> GetFinishedOffers()",
            task, value));
        Server::Instance->GetFinishedOffers();
    }
}

void HandleEarnGoldStart(const Reply& reply) {
    HideSpinner();
    // The tutorial waits for this run and allows nothing else, so a player without an account would be stuck in it.
    if (reply.code == 403 &&
        TutorialController::Instance->CurrentTutorialStep() <= TutorialController::TutorialStepBoostMiner)
        AppStartController::Instance->RetryRegistration();

    // The back end says yes with 0. A false would read as 0 too, but is a refusal.
    const Json& success = reply.Data()["success"];
    if (!reply.IsOk() || success.AsInt(-1) != 0 || success == Json(false)) return;

    // The run of the mine that the start was sent for, whichever mine was tapped since. One that can take none leaves
    // a run on the back end that the device lacks, and the standing brings it.
    if (MineController::Instance->StartRunOf(reply.envelope.MineId))
        AnalyticsController::Instance->LogEvent("EarnGoldStart");
    else
        Server::Instance->WantStanding();
    reply.AdoptCoins();
}

void HandleEarnGoldEnd(const Reply& reply) {
    HideSpinner();
    if (!reply.IsOk()) return;
    reply.AdoptGold();
    // The back end counts the run's gold for the raffle, which the device counts only for gold that it adds itself:
    // the standing brings the count and its tickets.
    if (SeasonChallengeController::CanCollectGoldOrTicketsForRaffle()) Server::Instance->WantStanding();
    AnalyticsController::Instance->LogEvent("EarnGoldEnd");
}

// Miners are only ever added: the back end may not have heard of the newest one yet.
void AdoptBalancesAndMiners(const Json& standing, std::uint64_t request) {
    if (!IsGarbled(standing["coins"])) BalanceLedger::SetCoinsFromServer(standing.Int("coins"), request);
    if (!IsGarbled(standing["gold"])) BalanceLedger::SetGoldFromServer(standing.Int("gold"), request);
    const int missing = SaturatingSubtract(standing.Int("current_miner"), Miner::GetMinerCount());
    if (missing > 0) Miner::AddMiner(missing, false);
}

// Runs are only ever added here. The tutorial starts and ends its own mine, and none besides.
void StartMissingRuns(const Json& standing) {
    if (TutorialController::Instance->IsInTutorial()) return;
    const int busy = SaturatingAdd(Miner::GetWorkingMiners(), MineController::Instance->GetMinesCanBeCollected());
    const int wanted = std::min(standing.Int("current_working_miner"), Miner::GetMinerCount());
    if (wanted > busy) MineController::Instance->AddMineToWorkingState(wanted - busy);
}

// The back end counts gold on its way for the raffle already, and the device counts it again as it adds it, so that
// gold is left out of the raffle's gold and out of the tickets that it earned.
void AdoptRaffleStanding(const Json& standing) {
    const int collected = standing.Int("collected_lottery_gold", -1);
    const int counted = std::max(SaturatingSubtract(collected, BalanceLedger::Sum().gold), 0);
    const int ticketsOnTheirWay = SeasonChallengeController::TicketsEarned(counted, collected);
    if (!IsGarbled(standing["ticket"])) {
        Tickets::SetTicketsFromServer(std::max(SaturatingSubtract(standing.Int("ticket"), ticketsOnTheirWay), 0));
    }
    SeasonChallengeController::SetGoldenTicketsFromServer(standing.Int("golden_ticket"));
    if (collected >= 0) SeasonChallengeController::SetCollectedGoldCount(counted);
}

void HandleCurrencyStanding(const Json& standing, std::uint64_t request) {
    AdoptBalancesAndMiners(standing, request);
    AdoptRaffleStanding(standing);
    PayoutController::Instance->SetSafeState(standing.Flag("safe"));
    if (const int uses = standing.Int("safe_activations", -1); uses >= 0) {
        PayoutController::Instance->SetGoldSafeUsages(uses);
    }
    StartMissingRuns(standing);
}

void HandleLegacyStanding(const Json& standing, std::uint64_t request) {
    AdoptBalancesAndMiners(standing, request);
    MineController::Instance->ResetMines();
    StartMissingRuns(standing);
}

SpinRequestResult ReadSpinResult(const Json& data) {
    SpinRequestResult result{.Success = data.Flag("success"), .StatusCodeType = ServerStatusCode::EverythingFine};
    // A reply without a reward still gives one, of no coins.
    const Json reward = data["reward"].IsObject() ? data["reward"] : Json::Object();
    result.Reward =
        Reward(reward.String("currency") == "gold" ? RewardType::Gold : RewardType::Coins, reward.Int("value"));
    if (result.Success) return result;

    result.StatusCodeType = ServerStatusCode{data.Int("error", -1)};
    if (const std::int64_t lastSpin = data.Int64("last_spin", -1); lastSpin >= 0) {
        result.DateTime = Helpers::TimeFromUnixTimestamp(lastSpin);
    } else {
        DebugController::LogWarning(
            fmt::format("DoResponseAction of 'RequestSpinReward', ErrorType={}, but 'last_spin' is '-1'!",
                        NameOf(result.StatusCodeType)));
        result.DateTime = TimeController::GetServerOrLocalUtcTime();
    }
    return result;
}

void HandleSpin(const Reply& reply) {
    DebugController::Log(
        fmt::format("SC.GetRequestSpinResult() -> SC.DoResponseAction() | responseCode={}, JsonData: {}", reply.code,
                    ForLog(reply.Data())));
    DailyRewardController::SetRequestSpinResult(reply.IsOk() ? ReadSpinResult(reply.Data()) : SpinRequestResult());
}

void HandleSafeActivation(const Reply& reply) {
    if (!IsOkElseShowError(reply)) return;
    PayoutController::Instance->ReportSafeActivationRequestResponse(reply.envelope);
    reply.AdoptGold();
}

void HandleRedeemedTickets(const Reply& reply) {
    if (!IsOkElseShowError(reply)) return;
    HideSpinner();
    SeasonChallengeController::RedeemTickedResponse(reply.envelope);
}

// The requests whose failure is of no consequence.
void DispatchOk(const Reply& reply, const PayoutData& sentPayout) {
    switch (reply.type) {
        using enum RequestType;
        case AppRated: return HandleAppRated(reply);
        case GoogleLogin: return HandleGoogleLogin(reply);
        // A standing that had another request beside it may hold what that one booked, or lack it: it sets nothing.
        case CurrencySync:
            if (!reply.envelope.Overlapped) HandleCurrencyStanding(reply.Data(), reply.envelope.RequestNumber);
            return;
        case LegacyCurrencySync:
            if (!reply.envelope.Overlapped) HandleLegacyStanding(reply.Data(), reply.envelope.RequestNumber);
            return;
        case UpdateLottery: return SeasonChallengeController::UpdateLotteryResponse(reply.envelope);
        case UserConfig:
            if (UserConfigController::Instance) {
                UserConfigController::Instance->ParseJSON(reply.Data(), reply.envelope.RequestNumber);
            }
            return;
        case PayoutRequest:
            PayoutController::Instance->ReceivedPayoutResponce(reply.Data(), sentPayout);
            reply.AdoptGold();
            return;
        default: return;
    }
}

void Dispatch(const Reply& reply, const PayoutData& sentPayout) {
    switch (reply.type) {
        using enum RequestType;
        case UserRegister: return HandleRegistration(reply);
        case UserLogin: return DebugController::Log("### Response: handle user login");
        case DeviceUpdate: return DebugController::Log("### Response: handle device update");
        case ShareInvite: return DebugController::Log("### User accept ShareInvite");
        case FinishedOffers: return HandleFinishedOffers(reply);
        case RewardedPush: return HandleRewardedPush(reply);
        case DailyReward:
        case Notification: return HandleTaskPayout(reply);
        case EarnGoldStart: return HandleEarnGoldStart(reply);
        case EarnGoldEnd: return HandleEarnGoldEnd(reply);
        case RequestSpinReward: return HandleSpin(reply);
        case SafeActivation: return HandleSafeActivation(reply);
        case RedeemRaffleTickets: return HandleRedeemedTickets(reply);
        case JoinRaffle:
            if (IsOkElseShowError(reply)) SeasonChallengeController::ConfirmJoinSeasonChallenge(reply.envelope);
            return;
        case RequestRaffleTickets:
            if (IsOkElseShowError(reply)) SeasonChallengeController::ReceiveRaffleTickets(reply.envelope);
            return;
        default:
            if (reply.IsOk()) DispatchOk(reply, sentPayout);
    }
}

}

bool ServerCommunicationController::TouchesStanding(RequestType requestType) {
    using enum RequestType;
    constexpr RequestType Touching[] = {FinishedOffers,
                                        PayoutRequest,
                                        FyberVideoUsage,
                                        RewardedPush,
                                        AppRated,
                                        DailyReward,
                                        Notification,
                                        SoftGames,
                                        UserConfig,
                                        VideoWall,
                                        Quiz,
                                        EarnGoldStart,
                                        EarnGoldEnd,
                                        CurrencySync,
                                        AddMiner,
                                        LegacyCurrencySync,
                                        RequestSpinReward,
                                        SafeActivation,
                                        JoinRaffle,
                                        RequestRaffleTickets,
                                        RedeemRaffleTickets,
                                        UpdateLottery,
                                        GambleStart,
                                        GambleEnd};
    return std::ranges::count(Touching, requestType) > 0;
}

void ServerCommunicationController::DoResponseActions(const ServerResponseData& responseData, std::int64_t responseCode,
                                                      RequestType requestType, const PayoutData& sentPayout) {
    // A reply speaks of the credential that its request carried. One that the device has since given up, or that it
    // did not yet hold, says nothing of the account it holds now.
    const bool isAboutHeldCredential = responseData.SentCredential == HeldCredential();
    if (responseCode == 403 && isAboutHeldCredential) {
        const bool isAccountGone = !responseData.SentCredential.empty() && AccountCopy::HandleRefusal();
        ResetLogin();
        if (isAccountGone) AppStartController::Instance->RetryRegistration();
    } else if (responseCode == 403) {
        DebugController::Log("### Refused a credential that the device no longer holds");
    } else if (responseCode == 200 && responseData.JsonData.Exists() && isAboutHeldCredential &&
               !responseData.SentCredential.empty()) {
        AccountCopy::HandleAcceptance();
    }
    if (responseCode == 404 || responseCode == 500) Balancing::Instance->isBackendServerOnline = false;
    DebugController::Log(fmt::format("### message: [{}] [{}] {} {}", responseCode, NameOf(requestType),
                                     ForLog(responseData.Message), ForLog(responseData.JsonData)));
    const Reply reply{responseData, responseCode, requestType};
    const bool touches = TouchesStanding(requestType);
    if (responseCode != 403 && !isAboutHeldCredential && requestType != RequestType::UserRegister) {
        // It speaks of another account than the one shown now: it counts as lost, and sets and starts nothing.
        DebugController::Log("### A reply about a credential that the device no longer holds");
        ServerResponseData lost;
        lost.RequestNumber = responseData.RequestNumber;
        lost.MineId = responseData.MineId;
        lost.Overlapped = true;
        Dispatch({lost, 0, requestType}, sentPayout);
        if (touches) WantStanding();
        return;
    }
    Dispatch(reply, sentPayout);
    // Of a reply that was lost, the device cannot tell whether the back end booked its request, and of one whose
    // request had another beside it, in which order; a standing tells. The lost request is not sent again, and a lost
    // standing is not asked for again either.
    const bool isLost = responseCode == 0 || responseCode >= 500 || (responseCode == 200 && !reply.Data().Exists());
    if (touches && (responseData.Overlapped || (isLost && requestType != RequestType::CurrencySync))) WantStanding();
}

}
