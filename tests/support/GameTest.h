#pragma once

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <functional>
#include <optional>

#include "drive/Drive.h"
#include "engine/net/Http.h"
#include "sandbox/Sandbox.h"
#include "support/TempFolder.h"
#include "ui/GameScreen.h"

// The whole game and a sandbox of its own, in this process, over real HTTP. A test plays by tapping, and may also
// call any controller through its Instance. A step that cannot be taken throws, which ends the test with a message
// that says what was on the screen. Set TALLOWFEN_LOG=1 to see the game's log.
class GameTest : public testing::Test {
protected:
    using GameScreen = Tallowfen::UI::GameScreen;
    // Wednesday, 6 January 2027, 10:00 UTC.
    static constexpr std::int64_t StartTime = 1'799'229'600;

    GameTest();
    ~GameTest() override;

    // Starts the game with these stored keys, and runs no frame.
    void Launch(const Json& preset = {});
    // The stored keys of a player who is past the tutorial and its one-time hints.
    static Json PastTutorial();
    // Starts as that player, and waits until the start is over.
    void StartPastTutorial(const Json& morePreset = {});
    // Quits, or kills, the game and starts it again that much later. Waits until the start is over.
    void Restart(double secondsLater = 0);
    void KillAndRestart(double secondsLater = 0);
    // Kills the game and launches it again that much later, running no frame: the store holds what the killed run
    // left. WaitUntilStarted goes on from there.
    void Kill(double secondsLater = 0);
    void WaitUntilStarted();

    void Wait(double seconds) { game->Wait(seconds); }
    void WaitUntil(const std::function<bool()>& condition, double limit = 30);
    void WaitForScreen(GameScreen screen, double limit = 30);
    // Until no request is under way and its reply has been handled.
    void WaitForReplies();

    // How much later than its leaving a request is booked, and how much later than its booking its reply leaves.
    struct Lateness {
        double booking = 0, reply = 0;
    };
    // From now on, for the rest of the test, every request waits for the game's clock as `choose` says when it leaves.
    // The game then runs at no real pace: each frame, what is due by then happens, and nothing else.
    void BeLate(std::function<Lateness(const HttpRequest& request)> choose);

    // Waits a few seconds for the target, should it not be there yet.
    void Tap(const std::string& target);
    // Drags the list or the map until the target can be reached.
    void DragTo(const std::string& target);
    void Fill(const std::string& field, const std::string& text);
    // Scratches the raffle's first tickets in turn, closing the winner's show of each jackpot.
    void OpenRaffleTickets(int count);

    GameScreen Screen() const;
    bool CanTap(const std::string& target) const;
    // Whether a visible text holds the piece.
    bool Sees(const std::string& piece) const;
    // The arguments of all such calls since the test began.
    std::vector<Json> Calls(const std::string& service, const std::string& call);
    // Whether a line of the log holds the piece.
    bool Logged(const std::string& piece) const;
    // Drops the log, the calls and the requests so far.
    void ForgetHistory();
    [[noreturn]] void Fail(const std::string& what) const;

    TempFolder folder;
    sandbox::Sandbox backEnd{folder.path / "sandbox"};
    // Change these before the start: the platform, the locale, the settings, the screen, the audio output.
    RuntimeOptions options;
    std::optional<Drive> game;

private:
    void LetDueHappen();

    std::function<Lateness(const HttpRequest& request)> lateness;
    std::vector<Json> calls;
    std::vector<std::string> log;
    std::vector<Subscription> subscriptions;
    bool started = false;
};
