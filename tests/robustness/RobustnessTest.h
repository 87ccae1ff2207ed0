#pragma once

#include <deque>
#include <map>
#include <random>
#include <set>

#include "support/RewardsTest.h"

// A game test with a player who follows no plan. Time stands still while a reply is on its way, so a run depends on
// its seed and not on how busy the machine is.
class RobustnessTest : public RewardsTest {
protected:
    static constexpr sandbox::Balances Plenty{5000, 1200};

    RobustnessTest();
    ~RobustnessTest() override;

    // Frames for that long. A long wait takes long frames.
    void Pass(double seconds);
    // Until every request under way has its reply, without a frame.
    void Settle();
    // Kills the game first.
    void DeleteSave();
    // Starts the game from that save and from nothing else, and waits until the start is over.
    void StartFrom(const Json& save);
    // Starts as a player past the tutorial, with a new account that holds plenty.
    void StartAsNewVeteran();
    // On both sides, as if they had been earned.
    void Own(sandbox::Balances balances);

    // One thing that a finger can do, and a pause after it.
    void PlayOnce(bool mayQuit = false);
    // Opens each screen that a push can open, and pauses the app once.
    void Tour();
    // Throws unless fingers and patience alone lead through any tutorial to the bare main screen.
    void FindWayOut();
    // The same, and the main screen's buttons and the mines must answer.
    void ExpectUsable();

    // Carries out a line of the drive's protocol. The last ones are printed when the test fails.
    void Do(const std::string& command);
    void Note(const std::string& what);
    int Roll(int sides) { return static_cast<int>(dice() % sides); }
    template <class List>
    auto Pick(const List& list) {
        return *std::next(std::begin(list), Roll(static_cast<int>(std::size(list))));
    }

    std::mt19937 dice{1};
    // While the back end holds replies back, time does not wait for them.
    bool isLagging = false;
    std::set<std::string> screensSeen;
    std::map<std::string, int> timesTapped;

private:
    std::vector<Drive::Target> Controls() const;
    bool IsOnBareMainScreen() const;
    void Frame(double seconds);
    void TapTarget(const Drive::Target& target);
    void TapSeldomTapped(const std::vector<Drive::Target>& targets);
    void TapOnMap();
    void DragAtRandom();
    void MoveTowardsMainScreen();

    std::deque<std::string> lastSteps;
    Subscription screenListener;
};

// The number in that environment variable, for runs that are longer than the usual or take another path.
int FromEnvironment(const char* name, int usual);
