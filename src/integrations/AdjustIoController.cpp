/*
 * Starts the attribution service once the app start has finished, sorts the network name it
 * reports into an install group, and turns game events into attribution events and push tags. A
 * report is parked by the callback and picked up by Update, which runs StartAttribution: the first
 * fitting rule names the group, the group is stored unless one already is, and a share report with
 * a usable click label accepts the invite. Apart from that, the handlers for miners, gold, coins
 * and payouts report milestones, and the boost counter is written when the store commits.
 */
#include "integrations/AdjustIoController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/GameState.h"
#include "core/SaveController.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "platform/Push.h"
#include "rewards/payout/PayoutController.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;
using platform::Attribution;
using platform::AttributionRecord;
using platform::Push;

namespace {

constexpr const char* GroupKey = "CurrentNetworkGroup";
constexpr const char* LovooKey = "IsPlayerLovooUser";
constexpr const char* BoostCounterKey = "WorkingMinerAfterLastVideoBoost";

constexpr int MinerMilestones[] = {5, 10, 15, 20, 25, 30};
constexpr int CoinMilestones[] = {50, 100, 500, 1000};
constexpr int PayoutMilestones[] = {5, 10, 15, 25, 50};
// The bounds must rise, since HandleOnGoldChanged stops at the first one above the player's gold.
// The number goes into the event name, the text into the push tag.
constexpr std::pair<int, const char*> GoldBands[] = {{5, "5-9"},       {10, "10-49"},    {50, "50-74"},
                                                     {75, "75-99"},    {100, "100-199"}, {200, "200-499"},
                                                     {500, "500-999"}, {1000, "1000+"}};

// A network whose name holds both words belongs to the group.
struct NetworkRule {
    const char* word;
    const char* secondWord;
    // Empty when the name decides nothing, so that a later one still can.
    std::string_view group;
    // Kept apart from the group, because a share network that names no known channel has no group
    // and can still carry an invite.
    bool isShare = false;
};

// The first rule that fits counts; the last one fits every name.
constexpr NetworkRule NetworkRules[] = {
    {"Lovoo", "NonIncentive", "lovoo_nonIncentive"},
    {"Lovoo", "", "lovoo"},
    {"Install", "Facebook", "install_facebook"},
    {"Install", "Instagram", "install_instagram"},
    {"Install", "", ""},
    {"Share", "Facebook", "share_facebook", true},
    {"Share", "WhatsApp", "share_whatsapp", true},
    {"Share", "Native", "share_native", true},
    {"Share", "", "", true},
    {"Organic", "", "organic"},
    {"Google", "", "adwords"},
    {"", "", "unknown"},
};

// The result is dereferenced without a check, so the table must keep a last rule that fits every
// name. Narrower rules have to stand before wider ones.
const NetworkRule& RuleFor(const std::string& network) {
    return *std::ranges::find_if(NetworkRules, [&](const NetworkRule& rule) {
        return Contains(network, rule.word) && Contains(network, rule.secondWord);
    });
}

// Kind and value form the event name: "Miners" and 10 become "Miners10", with its token under
// "AttributionTokenMiners10".
void TrackMilestone(const char* kind, int value) {
    AdjustIoController::TrackEvent(fmt::format("{}{}", kind, value));
}

}

void AdjustIoController::TrackEvent(const std::string& name) {
    Attribution::Get().TrackEvent(name, Settings::Get("AttributionToken" + name));
}

void AdjustIoController::SaveValues() {
    Store::SetInt(BoostCounterKey, WorkingMinerAfterLastVideoBoost);
}

void AdjustIoController::LoadValues() {
    WorkingMinerAfterLastVideoBoost = Store::GetInt(BoostCounterKey);
}

void AdjustIoController::OnCreate() {
    // The mine field resets the count, so it is written with whichever frame changed it.
    Listen(Store::OnCommitting, &AdjustIoController::HandleOnCommitting);
    CurrentNetwork = Store::GetString(GroupKey);
    IsPlayerLovooUser = Store::GetInt(LovooKey) == 1;
}

void AdjustIoController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartFinished, &AdjustIoController::HandleOnAppStartFinished);
    ListenWhileEnabled(TutorialController::OnCurrentTutorialStepChanged,
                       &AdjustIoController::HandleOnCurrentTutorialStepChanged);
    ListenWhileEnabled(Miner::OnMinerChanged, &AdjustIoController::HandleOnMinerChanged);
    ListenWhileEnabled(Gold::OnGoldChanged, &AdjustIoController::HandleOnGoldChanged);
    ListenWhileEnabled(Coins::OnCoinsChanged, &AdjustIoController::HandleOnCoinsChanged);
    ListenWhileEnabled(PayoutController::OnPayoutSend, &AdjustIoController::HandleOnPayoutSend);
}

void AdjustIoController::Update() {
    // The flag is cleared as it is read, so a report is handled once. If two arrive before the
    // same frame, the later one replaces the earlier.
    if (std::exchange(isAttributionChanged, false)) StartAttribution(currentAttribution);
}

void AdjustIoController::HandleOnAppStartFinished() {
    // The start event may come again: the service is started the first time only, while the user
    // id is passed on each time.
    if (!std::exchange(adjustIoStarted, true)) StartService();
    AnalyticsController::Instance->SetUserID(GameState::Instance->UserIdFromServer);
}

void AdjustIoController::StartService() {
    using Environment = Attribution::Environment;

    Attribution::Get().Start({
        .appToken = Settings::Get("AttributionAppToken"),
        .environment = Application::IsDebugBuild() ? Environment::Sandbox : Environment::Production,
        .onAttributionChanged = Guarded(&AdjustIoController::HandleOnAttributionChanged),
    });
    if (TutorialController::Instance->IsInTutorial()) TrackEvent("InstallInTutorial");
    OnAdjustIoStarted.Raise();
}

// The service may call at any moment, so the record waits for the next frame.
void AdjustIoController::HandleOnAttributionChanged(const std::optional<AttributionRecord>& attribution) {
    currentAttribution = attribution;
    isAttributionChanged = true;
}

void AdjustIoController::StartAttribution(const std::optional<AttributionRecord>& attribution) {
    DebugController::Log(fmt::format("FriendInvite | StartAttribution() called. param 'attribution' != null: {}",
                                     BoolText(attribution.has_value())));
    const auto [network, clickLabel] = attribution.value_or(AttributionRecord());
    if (!network.empty() && !Contains(network, "Lovoo") && !Contains(network, "Install")) {
        DebugController::Log(fmt::format("FriendInvite | attribution.network={}, clickLabel={}", network, clickLabel));
    }

    const NetworkRule& rule = RuleFor(network);
    // An empty group leaves the question open for a later report. "unknown" does not: it is stored
    // like any other group and then stays.
    if (!rule.group.empty()) SetCurrentCurrentNetworkAndSetUser(std::string(rule.group));
    // This does not depend on the stored group, so a player whose group was decided earlier can
    // still become a Lovoo user. "lovoo_nonIncentive" does not count.
    if (rule.group == "lovoo") {
        IsPlayerLovooUser = true;
        Store::SetInt(LovooKey, 1);
    }
    // The click label is the inviter's user id. This comes after the group is set, because
    // AcceptInvite passes CurrentNetwork on.
    if (rule.isShare && !clickLabel.empty() && clickLabel != "unknown") AcceptInvite(clickLabel);
}

void AdjustIoController::SetCurrentCurrentNetworkAndSetUser(const std::string& group) {
    // The presence of the key, not its value, marks the group as decided.
    if (Store::HasKey(GroupKey)) return;
    DebugController::Log("AdjustIoController - SetCurrentCurrentNetworkAndSetUser with currentNetwork: " + group);
    CurrentNetwork = group;
    Store::SetString(GroupKey, group);
    Push::Get().SendTag("InstallFrom", group);
}

void AdjustIoController::AcceptInvite(const std::string& inviterId) {
    // The tutorial variant is needed because an install report can arrive during the tutorial,
    // when SetUserProperty would drop the value.
    AnalyticsController::Instance->SetTutorialUserProperty("IsInvitedUser", CurrentNetwork);
    DebugController::Log(
        fmt::format("FriendInvite | User was successful invited by userId {} via {}", inviterId, CurrentNetwork));
    ServerCommunicationController::Instance->AcceptShareInvite(inviterId, CurrentNetwork);
}

// Before the save is loaded the counter may still be at its initial 0, and writing that would
// overwrite the stored count.
void AdjustIoController::HandleOnCommitting() {
    // An unchanged count writes nothing.
    if (SaveController::IsLoaded()) SaveValues();
}

void AdjustIoController::HandleOnCurrentTutorialStepChanged(int step) {
    if (step == TutorialController::TutorialStepEnd) TrackEvent("TutorialCompleted");
}

void AdjustIoController::HandleOnMinerChanged(int working, int miners, bool increase, bool /*isNewMiner*/) {
    if (working > 0) Push::Get().DeleteTag("CoinsButNoWorkingMiners");
    if (!increase) return;

    // Counts rises, not miners, and stays at the largest int instead of wrapping. From the third
    // rise since the last boost the tag is sent.
    WorkingMinerAfterLastVideoBoost = SaturatingAdd(WorkingMinerAfterLastVideoBoost, 1);
    if (WorkingMinerAfterLastVideoBoost > 2) Push::Get().SendTag("ManyWorkingMinersButNoBoost", "NoBoost");
    // A milestone is reported when the total lands on it exactly, unlike gold and coins, which
    // report each bound reached.
    if (std::ranges::count(MinerMilestones, miners) > 0) TrackMilestone("Miners", miners);
}

void AdjustIoController::HandleOnGoldChanged(int gold, int /*delta*/, bool increase) {
    if (!increase) return;

    // With a minimum of 100 the tag is sent from 90 gold on. The saturating sum keeps a huge
    // amount from turning negative.
    if (SaturatingAdd(gold, 10) >= PayoutController::Instance->MinPayValue()) {
        Push::Get().SendTag("PayoutAlmostReached", "MinimumPayOutMinus10");
    }
    // Must follow the check above, which also holds beyond the minimum and would otherwise leave
    // both tags set.
    if (PayoutController::Instance->IsPayoutPossible()) {
        Push::Get().DeleteTag("PayoutAlmostReached");
        Push::Get().SendTag("PayoutReached", "MinimumPayOut");
    }
    // At 60 gold this tracks Gold5, Gold10 and Gold50, and the last GoldReached tag sent is
    // "50-74". Each rise in gold repeats the bounds already passed.
    for (const auto& [lowerBound, band] : GoldBands) {
        if (gold < lowerBound) break;
        TrackMilestone("Gold", lowerBound);
        Push::Get().SendTag("GoldReached", band);
    }
}

void AdjustIoController::HandleOnCoinsChanged(int coins, bool increase) {
    // Checked when coins fall as well; HandleOnMinerChanged removes the tag as soon as a miner
    // works.
    if (coins >= Balancing::Instance->MinerWageInCoins && Miner::GetWorkingMiners() == 0) {
        Push::Get().SendTag("CoinsButNoWorkingMiners", "NoWorkingMiners");
    }
    for (const int milestone : CoinMilestones) {
        if (increase && coins >= milestone) TrackMilestone("Coins", milestone);
    }
}

void AdjustIoController::HandleOnPayoutSend(const PayoutData& payout, bool /*success*/) {
    if (std::ranges::count(PayoutMilestones, payout.Value) > 0) TrackMilestone("Payout", payout.Value);
    // LogEvent is held back during the tutorial, whereas the milestone above is not.
    AnalyticsController::Instance->LogEvent("PayoutRequested",
                                            Json::Object({{"PayoutValue", std::to_string(payout.Value)}}));
}
