// The game's own tasks and its rewarded videos.

#include "sandbox/routes/Routes.h"

namespace sandbox {
namespace {

constexpr int64_t secondsPerDay = 86'400;

// A task that pays once for each value of `occasion`.
struct Task {
    const char* rewardField;
    std::string (*occasion)(const Call& call);
};

std::string Ever(const Call&) {
    return "";
}

std::string Today(const Call& call) {
    return std::to_string(call.now / secondsPerDay);
}

std::string QuizId(const Call& call) {
    const auto id = ParseNumber(call.Field("quiz_id"));
    if (!id) throw Refusal{400, "There is no such quiz"};
    return std::to_string(*id);
}

const std::map<std::string, Task> tasks = {
    {"activate_push", {"NotificationActivateRewardCoins", Ever}},
    {"app_rating", {"RateTaskCoinReward", Ever}},
    {"daily_reward", {"DailyRewardInCoins", Today}},
    {"fyber_video_wall", {"VideoWallRewardCoins", Today}},
    {"quiz", {"QuizRewardCoins", QuizId}},
};

// A task whose configured lock may carry coins, which the device then pays by itself.
struct LockedTask {
    const char* name;
    int number;
};
constexpr LockedTask webGames{"SoftGames", 5}, installVideo{"VideoInstall", 10};

// The type of a finished video's transaction, by why it was shown. Other videos earn nothing.
const std::map<std::string, std::string> videoTypes = {
    {"RecruitNewMiner", "fyber_miner"},
    {"IncreaseMiningProgress", "fyber_boost"},
    {"VideoWallUsage", "fyber_video_usage"},
};

std::optional<Json> PayingLock(const Call& call, LockedTask task) {
    for (const Json& lock : call.world.configuration.List("PreOfferwallLockTimes")) {
        if (lock.value("Type", Json()) != task.name && lock.value("Type", Json()) != task.number) continue;
        if (lock.value("CoinReward", 0) > 0 && lock.value("MinutesLocked", 0) >= 0) return lock;
        break;
    }
    return std::nullopt;
}

// Notes what the device will pay, and when, or the next reply with a balance would take those coins away again.
void ExpectLocalPayout(const Call& call, Player& player, LockedTask task, const Json& lock) {
    const std::string prefix = std::string("lock.") + task.name;
    if (call.now < player.Number(prefix + ".end")) return;
    const int64_t end = call.now + int64_t{60} * lock.value("MinutesLocked", 0);
    player.SetNumber(prefix + ".end", end);
    player.SetNumber(prefix + ".due", lock.value("GiveRewardWhenTimerDone", false) ? end : call.now);
    player.SetNumber(prefix + ".coins", lock.value("CoinReward", 0));
}

int PlayWebGame(const Call& call, Player& player) {
    if (const auto lock = PayingLock(call, webGames)) {
        ExpectLocalPayout(call, player, webGames, *lock);
        return 0;
    }
    const int coins = call.world.configuration.Number("SoftgamesReward");
    player.AddTransaction("soft_games", coins);
    return coins;
}

// The reply's "value" is the reward, or -1 when the task has been paid before.
Reply ReportTask(Call& call) {
    Player player = call.Caller();
    const std::string type = call.Field("type");
    if (type == "soft_games") return Envelope(player, {{"value", PlayWebGame(call, player)}});

    const auto task = tasks.find(type);
    if (task == tasks.end()) throw Refusal{400, "There is no such task"};
    if (!player.FirstTime("task." + type + "." + task->second.occasion(call))) return Envelope(player, {{"value", -1}});
    const int coins = call.world.configuration.Number(task->second.rewardField);
    player.AddTransaction(type, coins);
    if (type == "daily_reward") UseFreeSpin(call, player);
    return Envelope(player, {{"value", coins}});
}

Reply ReportVideoUsage(Call& call) {
    Player player = call.Caller();
    const std::string purpose = call.Field("video_type");
    player.SetText("video." + call.OptionalField("transaction_id"), purpose);
    if (purpose == installVideo.name) {
        if (const auto lock = PayingLock(call, installVideo)) ExpectLocalPayout(call, player, installVideo, *lock);
    }
    return Envelope(player);
}

// The network's server says that a video was watched to its end.
Reply VideoCompletion(Call& call) {
    Player player = NamedPlayer(call, call.Field("user"));
    const std::string video = "video." + call.Field("pub0"), purpose = player.Text(video);
    if (player.FirstTime(video + ".paid")) {
        if (const auto type = videoTypes.find(purpose); type != videoTypes.end()) {
            player.AddTransaction(type->second, 0);
        } else if (purpose == installVideo.name && !PayingLock(call, installVideo)) {
            player.AddTransaction("fyber_video_install", call.world.configuration.Number("VideoInstallRewardCoins"));
        }
    }
    return JsonReply({{"success", true}});
}

}

void SettleLocalPayouts(const Call& call, Player& player) {
    for (const LockedTask task : {webGames, installVideo}) {
        const std::string prefix = std::string("lock.") + task.name;
        const int64_t coins = player.Number(prefix + ".coins");
        if (coins == 0 || call.now < player.Number(prefix + ".due")) continue;
        player.SetNumber(prefix + ".coins", 0);
        player.Add("coins", coins);
    }
}

void AddTaskRoutes(Router& router) {
    router.Post("preofferwalls/tasks", ReportTask);
    router.Post("fybers/*/videos", ReportVideoUsage);
    router.Post("networks/video", VideoCompletion);
}

}
