/*
 * Turns the back end's lists of finished offers into side effects and pending coins, then moves
 * those coins into the balance. A list runs from ReceivedFinishedOffers through Apply, which runs
 * the effect of the type, remembers the offer and books its coins. The sum currentCoinReward, the
 * entries in rewardDict and their places in pendingIndex describe the same reward and are cleared
 * together. Only the entries go to the store, and LoadValues rebuilds the other two from them. The
 * rest answers whether happy hours are on and starts Super Rewards once the external address is
 * known.
 */
#include "offers/OfferwallController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/Helpers.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/BalanceLedger.h"
#include "mining/economy/Coins.h"
#include "offers/IsAndroid.h"
#include "offers/TransactionEffects.h"
#include "offers/ads/FyberController.h"
#include "offers/providers/SuperRewards.h"
#include "offers/tasks/PreOfferwallController.h"
#include "rewards/StoredTime.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using UI::GameScreen;

constexpr const char* PendingRewardsKey = "PendingRewards";
// A watched video whose purpose the back end did not name. It is never worth coins.
constexpr const char* PlainVideo = "fyber_video";
// A correction of the balance, in either direction.
constexpr const char* Correction = "custom";

// The type of the video that was shown last, which is then forgotten.
std::string TakeLastVideoType() {
    // Reading uses the record up: of two plain videos in one list, shown after one RecruitNewMiner
    // video, the first becomes "fyber_miner" and the second stays "fyber_video".
    auto* ads = FyberController::Instance;
    if (!ads || ads->LastVideoUsage() == VideoAdSource::None) return PlainVideo;
    const auto type = FyberController::GetFyberVideoServerResponseType(ads->LastVideoUsage());
    ads->SetLastVideoUsage(VideoAdSource::None);
    return type.value_or(PlainVideo);
}

}

void OfferwallController::OnCreate() {
    Listen(AppStartController::OnAppStartFinished, &OfferwallController::InitSuperRewards);
    // The ledger gets a function, not a number, so it reads the sum as it stands at the moment of
    // asking. The sum may be below zero.
    pendingInLedger = BalanceLedger::Register([this] { return BalanceLedger::OnTheirWay{.coins = currentCoinReward}; });
}

void OfferwallController::OnEnable() {
    ListenWhileEnabled(UI::UIController::OnPostGameScreenChanged, &OfferwallController::HandleOnPostGameScreenChanged);
}

void OfferwallController::HandleOnPostGameScreenChanged(GameScreen screen) {
    // Coins that came in while the raffle was open are offered on the way back to the main screen.
    // A debt does not trigger the check.
    const bool backFromRaffle = screen == GameScreen::MainScreen &&
                                UI::UIController::Instance->PreviousGameScreen() == GameScreen::SeasonChallenge;
    if (backFromRaffle && currentCoinReward > 0) AppStartController::Instance->CheckReward(true);
}

void OfferwallController::CheckFinishedOffers() {
    if (GameState::Instance->HasUserId()) ServerCommunicationController::Instance->GetFinishedOffers();
}

void OfferwallController::ReceivedFinishedOffers(const Json& jsonFinishedOffers, std::optional<int> backEndCoins,
                                                 std::uint64_t request) {
    const Json& transactions = jsonFinishedOffers["transactions"];
    if (transactions.IsArray())
        DebugController::Log(fmt::format("ReceivedFinishedOffers_Count: {}", transactions.Items().size()));

    bool forceCheck = false;
    for (const Json& element : transactions.Items()) {
        const auto offer = FinishedOfferData::ParseFinishedOfferData(element);
        // An entry that does not parse, or equals an offer already taken in, is skipped. The |=
        // matters: it calls Apply for each new offer, while a || would stop applying offers after
        // the first one that asks for the reward screen.
        if (offer && !finishedOffers.contains(*offer)) forceCheck |= Apply(*offer);
    }
    if (!transactions.Items().empty()) SaveValues();

    if (backEndCoins) {
        // Both values are read before the next steps change them. The debt is cleared before the
        // balance is set, so the ledger no longer finds it on its way, and the debt branch further
        // down finds nothing to take. With 30 coins and a debt of -50, 50 > 30 raises
        // OnNotEnoughCoins.
        const int debt = currentCoinReward < 0 ? currentCoinReward : 0;
        const int coinsBefore = Coins::GetCoins();
        if (debt < 0) ClearPendingReward();
        BalanceLedger::SetCoinsFromServer(*backEndCoins, request);
        // A debt that empties the purse is told as one taken from the device would be, whether this balance or the
        // standing after it shows the empty purse. The smallest debt has no positive counterpart in an int, so it is
        // weighed in 64 bits.
        if (debt < 0 && -std::int64_t{debt} > coinsBefore) Coins::OnNotEnoughCoins.Raise();
    }

    // Coins to be gained wait for the reward screen, which is asked for here only if an effect
    // demanded it. A debt is taken at once, which sets the sum to 0, so the event at the end then
    // reports false.
    if (currentCoinReward > 0) {
        DebugController::Log(fmt::format("rewarded coins: {}", currentCoinReward));
        if (forceCheck && AppStartController::Instance) AppStartController::Instance->CheckReward(true);
    } else if (currentCoinReward < 0) {
        ReduceUserCoins();
    }
    OnReceiveReward.Raise(currentCoinReward > 0);
}

bool OfferwallController::Apply(FinishedOfferData offer) {
    // Settled before the type is replaced: a plain video that turns into "fyber_boost" runs that
    // effect but still brings no coins, whatever its amount says.
    const bool bringsCoins = offer.Type != PlainVideo;
    if (bringsCoins)
        currentCoinReward = SaturatingAdd(currentCoinReward, offer.Amount);
    else
        offer.Type = TakeLastVideoType();

    DebugController::Log(fmt::format("ReceivedFinishedOffers: {} with {} Coins", offer.Type, offer.Amount));
    const bool forceCheck = ApplyTransactionEffect(offer);
    AnalyticsController::Instance->LogEvent("FinishedOffer", Json::Object({{"Type", offer.Type}}));

    // Whatever its amount, for its effect may grant a miner, a boost or a video.
    finishedOffers.insert(offer);
    if (!bringsCoins || offer.Amount == 0) return forceCheck;
    // Only the entries are saved, so a restart would forgive a debt that none of them holds.
    AddPending(offer.Amount > 0 ? offer.Type : Correction, offer.Amount);
    return forceCheck;
}

// Keeps one entry for each type and adds to it. The place handed to try_emplace is the size before
// the push, which is where the new entry lands: 0 for the first type, 1 for the second. Entries
// are never removed singly, so the places stay right. The caller keeps currentCoinReward in step.
void OfferwallController::AddPending(const std::string& type, int amount) {
    const auto [place, isNew] = pendingIndex.try_emplace(type, rewardDict.size());
    if (isNew)
        rewardDict.push_back({type, amount});
    else
        rewardDict[place->second].Value = SaturatingAdd(rewardDict[place->second].Value, amount);
}

// The pointer leads into rewardDict, so it holds only until an entry is added or the list is
// cleared.
const OfferwallController::PendingCoins* OfferwallController::FindPending(const std::string& type) const {
    const auto found = pendingIndex.find(type);
    return found == pendingIndex.end() ? nullptr : &rewardDict[found->second];
}

int OfferwallController::GetRewardedCoins(const std::string& type) {
    const PendingCoins* pending = FindPending(type);
    return pending ? pending->Value : 0;
}

std::string OfferwallController::GetRewards(std::size_t mostLines) const {
    const auto videoInstall = PreOfferwallController::GetPreOfferwallTaskPayoutType(PreOfferwallType::VideoInstall);
    // Corrections and other entries not above zero get no line, so the lines may add up to more
    // than the pending sum. If the earning types do not fit, one line is kept for the rest: with 5
    // types and mostLines 3, two are named and the third line stands for 5 - 2 = 3 others. A limit
    // of 0 still gives that one line.
    const auto earned = static_cast<std::size_t>(
        std::ranges::count_if(rewardDict, [](const PendingCoins& pending) { return pending.Value > 0; }));
    const std::size_t named = earned > mostLines ? std::max<std::size_t>(mostLines, 1) - 1 : earned;

    std::string lines;
    std::size_t listed = 0;
    int rest = 0;
    for (const auto& [type, value] : rewardDict) {
        if (value <= 0) continue;
        // `listed` goes on counting past `named`, so after the loop it holds the number of earning
        // types.
        if (listed++ >= named) {
            rest = SaturatingAdd(rest, value);
            continue;
        }
        const std::string term = type == videoInstall && Helpers::IsIosDevice() ? type + "_ios" : type;
        lines += fmt::format("{} : +{}\n", Helpers::GetLocalizedString(term), value);
    }
    if (listed > named) {
        const std::string others = std::to_string(listed - named);
        lines += fmt::format("{} : +{}\n", Replace(Helpers::GetLocalizedString("OfferReward.More"), "[count]", others),
                             rest);
    }
    return lines;
}

void OfferwallController::GiveUserRewardedCoins() {
    // The coins are added first, because clearing sets the sum to 0.
    Coins::AddCoins(currentCoinReward);
    ClearPendingReward();
}

void OfferwallController::ReduceUserCoins() {
    // Widened before abs, since the smallest int has no positive counterpart in 32 bits.
    Coins::RemoveCoins(Saturate(std::abs(std::int64_t{currentCoinReward})), false);
    ClearPendingReward();
}

// Saves at once, so that a restart does not bring back coins already granted or a debt already
// taken.
void OfferwallController::ClearPendingReward() {
    currentCoinReward = 0;
    rewardDict.clear();
    pendingIndex.clear();
    SaveValues();
}

void OfferwallController::SaveValues() const {
    Store::SetJson(PendingRewardsKey, ToJson(rewardDict));
}

// Starts from nothing, so loading twice does not double the reward. Entries without a type, plain
// videos and repeated types are dropped; of two entries with the same type the first counts.
void OfferwallController::LoadValues() {
    rewardDict.clear();
    pendingIndex.clear();
    currentCoinReward = 0;
    std::vector<PendingCoins> stored;
    ReadJson(Store::GetJson(PendingRewardsKey), stored);
    for (const auto& entry : stored) {
        if (entry.Type.empty() || entry.Type == PlainVideo || FindPending(entry.Type)) continue;
        AddPending(entry.Type, entry.Value);
        currentCoinReward = SaturatingAdd(currentCoinReward, entry.Value);
    }
}

DateTime OfferwallController::HappyHoursStartDateTime() {
    // EarliestTime means "not read yet". The first call fixes the value, so Balancing must be
    // filled by then.
    if (happyHoursStartDateTime == nullDateTime)
        happyHoursStartDateTime = Helpers::TimeFromUnixTimestamp(Balancing::Instance->HappyHoursStart);
    return happyHoursStartDateTime;
}

DateTime OfferwallController::HappyHoursEndDateTime() {
    if (happyHoursEndDateTime == nullDateTime)
        happyHoursEndDateTime = Helpers::TimeFromUnixTimestamp(Balancing::Instance->HappyHoursEnd);
    return happyHoursEndDateTime;
}

bool OfferwallController::IsHappyHoursActive() {
    if (!IsServerTimeKnown() || TutorialController::Instance->IsInTutorial()) return false;
    // The start belongs to the happy hours, the end does not.
    return ServerNow() >= HappyHoursStartDateTime() && ServerNow() < HappyHoursEndDateTime();
}

TimeSpan OfferwallController::GetTimeLeftInHappyHours() {
    return IsHappyHoursActive() ? HappyHoursEndDateTime() - ServerNow() : nullTimeSpan;
}

bool OfferwallController::HappyHoursActiveForOfferType(PreOfferwallType type) {
    return IsHappyHoursActive() && std::ranges::count(Balancing::Instance->HappyHourOffers, type) > 0;
}

void OfferwallController::InitSuperRewards() {
    if (Balancing::Instance->IsInPreOfferwallActive(PreOfferwallType::SuperRewards))
        StartRoutine(InitSuperRewardsOnceAddressIsKnown());
}

// Asks once a second, with no limit. The user id is read only after the wait.
Routine OfferwallController::InitSuperRewardsOnceAddressIsKnown() {
    while (ServerCommunicationController::Instance->ExternalIP.empty()) co_await Wait(1);
    SuperRewards::Initialize(IsAndroid() ? superRewardsAppCodeAndroid : superRewardsAppCodeIOS,
                             GameState::Instance->UserIdFromServer, OnUserPointsChanged, true);
}

// The coins themselves come from the back end.
void OfferwallController::OnUserPointsChanged(int points) {
    if (points <= 0) return;
    DebugController::Log(
        fmt::format("The user earned {} of our game's virtual currency, give them this amount now.", points));
}

}
