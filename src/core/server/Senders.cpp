/*
 * Builds the game's requests to the back end and starts them as routines. A sender fills a form or
 * a path, and the RequestType it passes along later selects the handler for the reply, so the two
 * must match. Values placed inside a path go through PathWith, which may refuse them, and then
 * nothing is sent. Senders that show the spinner leave it to the reply's handler to hide it.
 * Results are not returned here: a bool from a sender tells only whether a request was started.
 */
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/TrackedBundleVersion.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/data/Encoding.h"
#include "integrations/notifications/RemoteNotificationController.h"
#include "integrations/signin/GooglePlayConnectController.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "offers/providers/AnnecyAPIController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

// Ties a task of the app to the word that the back end is sent for it and to the request type that
// decides how the reply is handled.
struct TaskReport {
    PreOfferwallType type;
    const char* word;
    RequestType requestType;
};

// SendAppTaskStarted takes the first row whose type matches. A type without a row is logged and
// not sent, so a new task needs a row here as well as handling for its reply.
constexpr TaskReport TaskReports[] = {
    {PreOfferwallType::RateOurApp, "app_rating", RequestType::AppRated},
    {PreOfferwallType::VideoWall, "fyber_video_wall", RequestType::VideoWall},
    {PreOfferwallType::Quiz, "quiz", RequestType::Quiz},
    {PreOfferwallType::SoftGames, "soft_games", RequestType::SoftGames},
    {PreOfferwallType::Notification, "activate_push", RequestType::Notification},
    {PreOfferwallType::DailyReward, "daily_reward", RequestType::DailyReward},
};

// A path with the value as one segment of it, whatever the value holds; none for a value that servers would resolve
// into another path.
std::optional<std::string> PathWith(std::string_view before, const std::string& value, std::string_view after = {}) {
    // An empty value would leave a gap in the path, as in users//device, and so address something
    // else.
    if (value.empty() || value == "." || value == "..") {
        DebugController::LogWarning(fmt::format("ServerCommunicationController | Refused '{}' in a path", value));
        return std::nullopt;
    }
    // Only the value is escaped. The text before and after it goes in as it is, so slashes belong
    // there and variable data does not.
    return fmt::format("{}{}{}", before, UrlEscape(value), after);
}

// Read anew for each request, because a registration, an account switch or a reset login replaces
// the id while the game runs.
const std::string& UserId() {
    return GameState::Instance->UserIdFromServer;
}

void ShowSpinner() {
    UI::UIController::Instance->ShowWaitingSpinner();
}

}

// Makes a new password rather than sending the held one. The routine is kept in registration,
// unlike those of the other senders. On success the reply's handler stores the new id, marks the
// player as registered and then calls UpdateDevice, which does nothing before both are set.
void ServerCommunicationController::Register() {
    HttpForm form;
    form.Add("password", GameState::Instance->GeneratePassword());
    form.Add("device_type", Helpers::IsIosDevice() ? "ios" : "android");
    registration = StartRoutine(PostRequest("users", form, RequestType::UserRegister));
}

void ServerCommunicationController::UpdateUser(const std::string& playerName) {
    if (!IsRegisteredOnServer()) return;
    HttpForm form;
    // Only the language goes out, without the region: en-US becomes en, and a code without a
    // hyphen stays whole.
    form.Add("locale", Split(Localization::LanguageCode(), '-').front());
    form.Add("password", GameState::Instance->Password());
    form.Add("name", playerName);
    if (const auto path = PathWith("users/", UserId())) StartRoutine(PutRequest(*path, form, RequestType::UserUpdate));
}

// An empty pushToken means that the caller has none at hand, as after registration. The token held
// by the notification controller is then used, if that controller exists. When neither has one,
// the field is left out rather than sent empty.
void ServerCommunicationController::UpdateDevice(const std::string& pushToken) {
    if (!IsRegisteredOnServer() || !GameState::Instance->HasUserId()) return;
    const std::string deviceType = Helpers::GetDeviceType();
    const auto* holder = RemoteNotificationController::Instance;
    const std::string token = pushToken.empty() && holder ? holder->PushToken : pushToken;

    HttpForm form;
    form.Add("device_type", deviceType);
    // The same DeviceId goes out under a different field name on each platform, and any other
    // device type sends none.
    if (deviceType == "android") form.Add("gpsa", GameState::Instance->DeviceId);
    if (deviceType == "ios") form.Add("idfa", GameState::Instance->DeviceId);
    if (!token.empty()) form.Add("push_token", token);
    form.Add("app", TrackedBundleVersion::bundleIdentifier);
    if (const auto path = PathWith("users/", UserId(), "/device")) {
        StartRoutine(PutRequest(*path, form, RequestType::DeviceUpdate));
    }
}

void ServerCommunicationController::GetUser(const std::string& username) {
    StartRoutine(GetRequest("users?name=" + UrlEscape(username), RequestType::UserFind));
}

void ServerCommunicationController::GetUserConfigData() {
    StartRoutine(GetRequest("config", RequestType::UserConfig));
}

// The reply can hand over another account, which replaces the user id and password on the device.
// Without an email there is nothing to sign in with, so no request is started.
void ServerCommunicationController::SendGoogleLogin() {
    DebugController::Log("SendGoogleLogin");
    const std::string& email = GooglePlayConnectController::Instance->PlayerEmail;
    if (email.empty()) return;
    StartRoutine(PostRequest("/googles/logins", HttpForm().Add("player_email", email), RequestType::GoogleLogin));
}

void ServerCommunicationController::SendGoogleToken() {
    DebugController::Log("SendGoogleToken");
    const std::string& email = GooglePlayConnectController::Instance->PlayerEmail;
    HttpForm form;
    // Unlike the login, this request goes out without an email too, just without the field.
    if (!email.empty()) form.Add("player_email", email);
    StartRoutine(PostRequest("/tokens", form, RequestType::GoogleToken));
}

// For actions whose form holds nothing but their name. What is passed in along is not part of that
// form; it accompanies the request for use on the device.
void ServerCommunicationController::SendAction(const std::string& action, RequestType requestType, SentAlong along) {
    StartRoutine(PostRequest("/actions", HttpForm().Add("action", action), requestType, std::move(along)));
}

void ServerCommunicationController::SendEarnGoldStart(int mineId) {
    DebugController::Log("SendEarnGoldStart");
    ShowSpinner();
    // The back end is told only that a run starts. The mine's id comes back with the reply, so
    // that the run starts in the mine that was meant, even if the player has tapped another one
    // since.
    SendAction("earn_gold_start", RequestType::EarnGoldStart, {.mineId = mineId});
}

void ServerCommunicationController::SendEarnGoldEnd(Departure departure) {
    DebugController::Log("SendEarnGoldEnd");
    ShowSpinner();
    SendAction("earn_gold_end", RequestType::EarnGoldEnd, {.departure = std::move(departure)});
}

// The reply has no handler of its own. If it is lost or overlaps with another request,
// DoResponseActions asks for a standing, which shows what the back end has booked.
void ServerCommunicationController::SendAddMiner() {
    DebugController::Log("SendAddMiner");
    SendAction("add_miner", RequestType::AddMiner);
}

void ServerCommunicationController::SendGambleStart(Departure departure) {
    DebugController::Log("SendGambleStart");
    SendAction("gamble_start", RequestType::GambleStart, {.departure = std::move(departure)});
}

void ServerCommunicationController::SendGambleEnd(int coins, int gold, Departure departure) {
    DebugController::Log("SendGambleEnd");
    HttpForm form;
    form.Add("action", "gamble_end");
    // Doubled braces are how fmt writes a single one. With 5 coins and 2 gold the field reads
    // {"coins":5, "gold":2}, sent as text within the form. This second field is why the request
    // does not go through SendAction.
    form.Add("rewards", fmt::format(R"({{"coins":{}, "gold":{}}})", coins, gold));
    StartRoutine(PostRequest("/actions", form, RequestType::GambleEnd, {.departure = std::move(departure)}));
}

// The reply sets balances, miners, raffle counts and the safe, but only if no other request ran
// beside it.
void ServerCommunicationController::GetCurrencyStanding() {
    DebugController::Log("SendCurrencyStanding");
    StartRoutine(GetRequest("/currency/standing", RequestType::CurrencySync));
}

// Only notes the wish and sends nothing, so several replies may ask for a standing and still leave
// a single mark.
void ServerCommunicationController::WantStanding() {
    standingWanted = true;
}

// Runs its course once per installation's store. True means that the request was started, not that
// the back end accepted it.
bool ServerCommunicationController::SendLegacyCurrencySync() {
    constexpr const char* DoneKey = "HasDoneLegacyCurrencySync";

    // The old value must be read before the next line overwrites it, or every call would look like
    // a repeated one. The mark is set ahead of the checks, so a call during the tutorial uses up
    // the one chance too.
    const bool wasDone = Store::GetBool(DoneKey);
    Store::SetBool(DoneKey, true);
    // A new player has nothing that the back end does not know of.
    if (TutorialController::Instance->IsInTutorial()) {
        DebugController::Log("SendCurrencySync in tutorial - user id: " + UserId());
        return false;
    }
    if (wasDone) {
        DebugController::Log("SendCurrencySync false");
        return false;
    }

    const int working = Miner::GetWorkingMiners();
    const int collectable = MineController::Instance->GetMinesCanBeCollected();
    DebugController::Log(
        fmt::format("SendLegacyCurrencySync true - coins: {} gold: {} miners: {} current_working_miners: {}, {}",
                    Coins::GetCoins(), Gold::GetGold(), Miner::GetMinerCount(), working, collectable));
    HttpForm form;
    form.Add("coins", Coins::GetCoins());
    form.Add("gold", Gold::GetGold());
    form.Add("miners", Miner::GetMinerCount());
    // A mine waiting to be collected still counts as busy, just as it does when a standing is
    // compared with the device: 2 working and 1 collectable are sent as 3.
    form.Add("current_working_miners", SaturatingAdd(working, collectable));
    StartRoutine(PostRequest("/currencies/syncs", form, RequestType::LegacyCurrencySync));
    UI::UIController::Instance->OpenScreen(UI::GameScreen::GoogleLogin);
    return true;
}

// Also called after a task payout is verified, since the coins arrive through this list and not
// through the task's own reply. Its handler hides the spinner on failure as well.
void ServerCommunicationController::GetFinishedOffers() {
    DebugController::Log("GetFinishedOffers");
    ShowSpinner();
    StartRoutine(GetRequest("offer/list", RequestType::FinishedOffers));
}

// The id matters only for a quiz and is ignored for every other type.
void ServerCommunicationController::SendAppTaskStarted(PreOfferwallType type, int id) {
    // The ad network reports this one itself.
    if (type == PreOfferwallType::VideoInstall) return;

    const auto* report = std::ranges::find(TaskReports, type, &TaskReport::type);
    if (report == std::end(TaskReports)) {
        DebugController::LogWarning(fmt::format("SendAppTaskStarted({}) to server not implemented!", NameOf(type)));
        return;
    }
    HttpForm form;
    form.Add("type", report->word);
    if (type == PreOfferwallType::Quiz) form.Add("quiz_id", id);
    StartRoutine(PostRequest("preofferwalls/tasks", form, report->requestType));
}

// No handler takes the reply. It counts among the requests that touch the standing, so a lost
// reply leads to a wanted standing instead of a second report.
void ServerCommunicationController::SendFyberVideoUsage(VideoAdSource videoSource, const std::string& transId) {
    HttpForm form;
    form.Add("transaction_id", transId);
    form.Add("video_type", NameOf(videoSource));
    if (const auto path = PathWith("fybers/", UserId(), "/videos")) {
        StartRoutine(PostRequest(*path, form, RequestType::FyberVideoUsage));
    }
}

// The id in the path is the one passed in, not this player's own.
void ServerCommunicationController::AcceptShareInvite(const std::string& userId, const std::string& network) {
    if (const auto path = PathWith("invites/", userId)) {
        StartRoutine(PostRequest(*path, HttpForm().Add("type", network), RequestType::ShareInvite));
    }
}

void ServerCommunicationController::SendRewardedPushOpened(const std::string& pushId) {
    StartRoutine(PostRequest("pushes/rewards", HttpForm().Add("push_id", pushId), RequestType::RewardedPush));
}

void ServerCommunicationController::PostPayoutRequest(const std::string& eMail, const PayoutData& payoutData) {
    HttpForm form;
    form.Add("email", eMail);
    form.Add("type", NameOf(payoutData.Type));
    form.Add("value", payoutData.Value);
    if (const auto* locale = Corvask::AnnecyAPIController::Instance) form.Add("country_code", locale->LocalCountryCode);
    // The payout data goes along so that the reply can be handled together with what was asked
    // for.
    StartRoutine(PostRequest("payouts/requests", form, RequestType::PayoutRequest, {.payout = payoutData}));
}

// Here and for the raffle, a made-up field keeps the form from being empty.
void ServerCommunicationController::SendSafeActivation() {
    DebugController::Log("SendSaveUsed");
    StartRoutine(PutRequest("/safe/gold", HttpForm().Add("dummy", "dummy"), RequestType::SafeActivation));
}

// A failed reply still hands a default result to the DailyRewardController, so the wheel gets an
// answer either way.
void ServerCommunicationController::GetSpinReward() {
    DebugController::Log("Sc.GetSpinReward() called!");
    StartRoutine(GetRequest("spin", RequestType::RequestSpinReward));
}

void ServerCommunicationController::SendRequestJoinRaffle(const std::string& email) {
    DebugController::Log("SendRequestJoinRaffle");
    ShowSpinner();
    if (email.empty()) {
        PostRequest("/lotteries", RequestType::JoinRaffle);
    } else {
        StartRoutine(PostRequest("/lotteries", HttpForm().Add("email", email), RequestType::JoinRaffle));
    }
}

// Shares its path with SendOpenedTickets. The HTTP method tells the two apart for the back end,
// and the request type does so for the reply.
void ServerCommunicationController::GetRaffleTickets() {
    DebugController::Log("GetRaffleTickets");
    ShowSpinner();
    StartRoutine(GetRequest("/lottery", RequestType::RequestRaffleTickets));
}

void ServerCommunicationController::SendOpenedTickets(const std::string& pendingOpenTicketIndices) {
    DebugController::Log(fmt::format("SendOpenedTickets('{}')", pendingOpenTicketIndices));
    ShowSpinner();
    StartRoutine(
        PutRequest("/lottery", HttpForm().Add("opened", pendingOpenTicketIndices), RequestType::RedeemRaffleTickets));
}

// False means that the player is not registered and no reply will come. Even after true, the
// raffle hears only of a successful reply, so callers must not wait for one.
bool ServerCommunicationController::UpdateLottery() {
    if (!IsRegisteredOnServer()) return false;
    StartRoutine(GetRequest("/lottery/status", RequestType::UpdateLottery));
    return true;
}

void ServerCommunicationController::SendDebugGoogleLogin() {
    // Replaces the signed-in email for good, so later login and token requests use the debug
    // account as well. If the setting is empty, no login is sent.
    GooglePlayConnectController::Instance->PlayerEmail = Settings::Get("DebugGoogleAccount");
    SendGoogleLogin();
}

void ServerCommunicationController::DebugClearLocalUsername() {
    SetUserName("");
}

}
