/*
 * Runs the game against a sandbox back end and moves both along in simulated time. The constructor
 * fills the options and starts recording the log, the platform calls and the end of the start;
 * Launch then builds the game, which anything that taps, waits or looks needs. Waiting runs frames
 * in small steps between checks of a condition. With lateness chosen, each leaving request carries
 * its due times in headers, the sandbox reads them back, and a hook before each frame moves the
 * sandbox's clock to the game's.
 */
#include "support/GameTest.h"

#include <chrono>

#include "core/AppStartController.h"
#include "engine/data/FeedWorker.h"
#include "engine/net/Http.h"
#include "engine/ui/PictureWorker.h"
#include "platform/desktop/CallLog.h"
#include "ui/UIController.h"

GameTest::GameTest() {
    options.dataFolder = folder.path / "game";
    options.settings = Json::Parse(backEnd.SettingsJson());
    options.seed = 1;
    options.simulatedStart = FromUnixSeconds(StartTime);
    Log::SetQuiet(std::getenv("TALLOWFEN_LOG") == nullptr);
    // The handlers write to members of this object. The list is declared after the log and the
    // calls, so it is destroyed before them.
    subscriptions = {
        Log::OnMessage.Subscribe([this](Log::Level, std::string_view message) { log.emplace_back(message); }),
        Tallowfen::AppStartController::OnAppStartFinished.Subscribe([this] { started = true; }),
        platform::CallLog::OnCall.Subscribe([this](auto& service, auto& call, auto& args) {
            calls.push_back(Json::Object({{"service", service}, {"call", call}, {"args", args}}));
        }),
        // Absolute times on the game's clock, which the sandbox is moved along.
        Http::OnSending.Subscribe([this](HttpRequest& request) {
            if (!lateness) return;
            const Lateness late = lateness(request);
            // The reply counts from the booking, not from the leaving: a request that leaves at 12
            // with booking 2 and reply 3 carries 14.0000 and 17.0000.
            const double bookAt = Clock::Elapsed() + late.booking;
            request.headers.emplace_back("x-book-at", fmt::format("{:.4f}", bookAt));
            request.headers.emplace_back("x-reply-at", fmt::format("{:.4f}", bookAt + late.reply));
        })};
}

void GameTest::BeLate(std::function<Lateness(const HttpRequest& request)> choose) {
    lateness = std::move(choose);
    backEnd.BeLate([](const sandbox::ReceivedRequest& request) {
        const auto at = [&](const char* name) {
            // An empty value becomes 0 here, since std::stod throws on one.
            const std::string value = request.Header(name);
            return value.empty() ? 0.0 : std::stod(value);
        };
        return sandbox::Lateness{at("x-book-at"), at("x-reply-at")};
    });
    // Covers a game that already runs; Launch sets the same hook on each new one, so BeLate may
    // come before or after it.
    if (game) game->beforeFrame = [this] { LetDueHappen(); };
}

void GameTest::LetDueHappen() {
    using RealClock = std::chrono::steady_clock;
    const double now = Clock::Elapsed();
    // Only a request or reply still crossing the loopback is waited for, and not for long.
    const auto giveUp = RealClock::now() + std::chrono::seconds(5);
    for (;;) {
        // With three transfers under way and two held for the clock, one is still crossing, so the
        // loop pumps and looks again. Equal counts alone do not end it: as long as moving the
        // clock returns true, another round follows.
        const bool settled = Http::TransfersUnderWay() == backEnd.WaitingForClock();
        if (!backEnd.MoveClockTo(now) && settled) return;
        // Measured in real time, because the game's time stands still in this loop. Giving up
        // returns quietly and fails nothing.
        if (RealClock::now() > giveUp) return;
        Http::Pump(1);
    }
}

// Checks what was logged since the last ForgetHistory for missing texts, pictures and sounds.
GameTest::~GameTest() {
    ForgetHistory();
}

void GameTest::ForgetHistory() {
    // Whatever a test walks through, all of it has its texts, pictures and sounds.
    for (const char* missing : {"No text for the term", "No sprite '", "No sound '", "No template '"})
        EXPECT_THAT(log, testing::Not(testing::Contains(testing::StartsWith(missing))));
    // Assigning an empty list would keep the buffers, and the memory tests would count them as the game's growth.
    std::vector<std::string>().swap(log);
    std::vector<Json>().swap(calls);
    if (game) game->TakeCalls();
    backEnd.ClearRequests();
}

void GameTest::Launch(const Json& preset) {
    // Cleared before the new run is built, or the last run's start would satisfy WaitUntilStarted.
    // The emplace destroys an earlier game before it constructs the next on the same data folder.
    started = false;
    game.emplace(options, preset);
    if (lateness) game->beforeFrame = [this] { LetDueHappen(); };
}

Json GameTest::PastTutorial() {
    Json preset = Json::Object({{"TutorialStep", 14},
                                {"AgreedPrivacyPolicyVersion", 1},
                                {"SeasonChallengeAnnouncerSeen", 1},
                                {"LotteryCooldownEnd", 2'000'000'000}});
    for (const char* seen : {"ConvertedSaveTo_v1_6_2", "HasSeenGameMineTutorial", "HasSeenTapResearchTutorial",
                             "HasSeenOstrevelTutorial", "HasSeenVideoShowTutorial", "HasSeenFriendsInviteTutorial",
                             "HasSeenTutorialEndMessage", "HasSeenShopTutorial", "HasSeenFriendsInviteDescription"})
        preset.Set(seen, 1);
    return preset;
}

void GameTest::StartPastTutorial(const Json& morePreset) {
    Json preset = PastTutorial();
    // A key given here replaces the default, so a test can bring back one hint by storing 0 for
    // it.
    for (const auto& [key, value] : morePreset.Members()) preset.Set(key, value);
    Launch(preset);
    WaitUntilStarted();
}

void GameTest::Restart(double secondsLater) {
    game->Quit();
    KillAndRestart(secondsLater);
}

void GameTest::KillAndRestart(double secondsLater) {
    Kill(secondsLater);
    WaitUntilStarted();
}

void GameTest::Kill(double secondsLater) {
    // Read while the old run's clock still stands: killed 90 seconds in with 3600 to pass, the
    // next run starts 3690 seconds after the last one did.
    options.simulatedStart = Clock::UtcNow() + FromSeconds(secondsLater);
    // A new run has other luck than the last.
    options.seed = options.seed.value_or(0) + 1;
    Launch();
}

void GameTest::WaitUntilStarted() {
    WaitUntil([this] { return started; }, 60);
    WaitForReplies();
}

void GameTest::WaitUntil(const std::function<bool()>& condition, double limit) {
    constexpr double Pace = 0.1;
    // The condition is tried before any waiting, so one that already holds costs no frame. With a
    // limit of 0.25 it is tried at 0, 0.1, 0.2 and 0.3, and then the test fails.
    for (double waited = 0; !condition(); waited += Pace) {
        if (waited > limit) Fail("waited in vain");
        Wait(Pace);
    }
}

void GameTest::WaitForScreen(GameScreen screen, double limit) {
    WaitUntil([&] { return Screen() == screen; }, limit);
}

void GameTest::WaitForReplies() {
    // A reply is handled at the next poll, and may lead to another request. One that never comes is given up on.
    const double giveUpAt = Clock::Elapsed() + 10;
    // Six quiet frames in a row are needed, and a busy one sets the count back to 0. The bound on
    // frames ends the loop even if the clock stands still.
    for (int quietFrames = 0, frames = 0; quietFrames < 6 && Clock::Elapsed() < giveUpAt && frames < 600; ++frames) {
        // The workers go at the machine's pace, not the game's: what they finish by a frame must not depend on the
        // load, so simulated time waits for them.
        while (FeedWorker::IsBusy()) FeedWorker::AwaitProgress(10);
        while (PictureWorker::IsBusy()) PictureWorker::AwaitProgress(10);
        Wait(1.0 / 30);
        quietFrames = Http::IsBusy() || PictureWorker::Pending() > 0 || FeedWorker::Pending() > 0 ? 0 : quietFrames + 1;
    }
}

void GameTest::Tap(const std::string& target) {
    for (int tries = 0; !CanTap(target); ++tries) {
        // Reached after 50 waits of 0.1, so about five seconds.
        if (tries == 50) Fail("no finger can reach " + target);
        Wait(0.1);
    }
    game->Tap(target);
}

void GameTest::DragTo(const std::string& target) {
    const Vec2 screen = Application::ScreenSize(), high = screen * Vec2(0.5f, 0.4f), low = screen * Vec2(0.5f, 0.6f);
    for (const bool upwards : {true, false}) {
        // Up to 30 drags go one way, then up to 30 back, with a check before each. The last drag
        // has no check after it in the loop, hence the one below.
        for (int drags = 0; drags < 30; ++drags) {
            if (CanTap(target)) return;
            game->Drag(upwards ? low : high, upwards ? high : low);
            Wait(0.4);
        }
    }
    if (!CanTap(target)) Fail("no drag leads to " + target);
}

void GameTest::OpenRaffleTickets(int count) {
    for (int ticket = 0; ticket < count; ++ticket) {
        const std::string card = fmt::format("UIRaffleTicket.ActionOpenTicket:{}", ticket);
        DragTo(card);
        Tap(card);
        Wait(1.7);
        if (!Sees("Jackpot!")) continue;
        Wait(1.6);
        Tap("UIRaffleWinnerAnimation.ActionClose");
    }
}

void GameTest::Fill(const std::string& field, const std::string& text) {
    Tap(field);
    game->Type(text);
}

GameTest::GameScreen GameTest::Screen() const {
    return Tallowfen::UI::UIController::Instance->CurrentGameScreen();
}

bool GameTest::CanTap(const std::string& target) const {
    // The whole name must match, so "Mine:1" is not found through "Mine:12".
    return !game->Targets([&](const std::string& name) { return name == target; }).empty();
}

bool GameTest::Sees(const std::string& piece) const {
    return std::ranges::any_of(game->Texts(), [&](const auto& text) { return Contains(text, piece); });
}

std::vector<Json> GameTest::Calls(const std::string& service, const std::string& call) {
    std::vector<Json> found;
    for (const Json& entry : calls)
        if (entry.String("service") == service && entry.String("call") == call) found.push_back(entry["args"]);
    return found;
}

bool GameTest::Logged(const std::string& piece) const {
    return std::ranges::any_of(log, [&](const auto& line) { return Contains(line, piece); });
}

void GameTest::Fail(const std::string& what) const {
    throw std::runtime_error(what + "; the player sees " + game->Look().Set("mines", nullptr).Print());
}
