/*
 * Plays the game as a finger would, by picking at random among the targets that can be tapped, and
 * finds the way back to the main screen from wherever that leads. Every frame and every command
 * first waits for replies and background workers, so that a run follows from its seed. The random
 * moves share one set of dice and one count of taps per kind of target, and the count steers play
 * towards what was seldom tried. Each step is noted, and the last ones are printed when a test
 * fails. The search for a way out uses the same taps, with a preference for buttons that close or
 * confirm something.
 */
#include "robustness/RobustnessTest.h"

#include "engine/data/FeedWorker.h"
#include "engine/net/Http.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PictureWorker.h"
#include "mining/field/MineController.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;
using Tallowfen::UI::UIController;

namespace {

using Tutorial = TutorialController;

// Serves twice: being able to tap it is part of what makes the main screen bare, and tapping it
// must lead to another screen.
constexpr auto ShopButton = "UIMainscreen.ActionOpenShop";
// The address stands twice to come up more often. The last two bytes of the text with umlauts are
// not valid UTF-8: 0xff occurs in no character, and 0xc3 opens one that the end cuts off.
const std::string Typed[] = {"nora@example.com",   "nora",          "nora@example.com",   "Nora Vale", "x",
                             "{0} %s [value] <b>", "ÄÖü€😀\xff\xc3", std::string(300, 'W')};

// Splits the targets in two: what this accepts belongs to TapOnMap, and Controls returns the rest.
bool IsOnMap(const std::string& name) {
    return name.starts_with("Mine:") || name == "Chest" || name == "Sign";
}

bool HoldsAny(const std::string& name, std::initializer_list<const char*> words) {
    return std::ranges::any_of(words, [&](const char* word) { return Contains(name, word); });
}

// Taps that may end the game. The search for a way out leaves them alone, and random play does so
// unless quitting is allowed.
bool Quits(const Drive::Target& target) {
    return HoldsAny(target.name, {"UIExit.ActionExit", "ActionDecline"});
}

bool LeadsOn(const Drive::Target& target) {
    return HoldsAny(target.name, {"Close", "Back", "Cancel", "Ok", "Exit", "Accept", "Reconnect", "UITutorial"});
}

// A row's number does not make it another button; its offer type does.
std::string KindOf(const std::string& name) {
    // Cuts at the first digit after the colon: "Mine:12" becomes "Mine:", so all mines share one
    // count. A name without a colon stays whole, whatever digits it has.
    return name.substr(0, name.find_first_of("0123456789", name.find(':')));
}

}

// These tests start the game hundreds of times, and would spend a fifth of their time on fresh pages for the default
// quarantine. This one still holds many frames' worth of freed memory.
extern "C" const char* __asan_default_options() {
    return "quarantine_size_mb=48";
}

// An unset variable is treated like an empty text, and whatever yields no number gives the usual
// value.
int FromEnvironment(const char* name, int usual) {
    const char* text = std::getenv(name);
    return Saturate(ParseInteger(text ? text : "").value_or(usual));
}

RobustnessTest::RobustnessTest() {
    options.settings.Set("SampleVideoSeconds", 2);
    backEnd.Seed(1);
    screenListener =
        UIController::OnGameScreenChanged.Subscribe([this](GameScreen screen) { screensSeen.insert(NameOf(screen)); });
}

RobustnessTest::~RobustnessTest() {
    if (HasFailure()) fmt::print("The last steps were:\n  {}\n", Join({lastSteps.begin(), lastSteps.end()}, "\n  "));
}

// The sixty-first step pushes out the oldest. Screen and tutorial step are added only while a game
// exists, since there is nothing to ask before the first launch or after DeleteSave.
void RobustnessTest::Note(const std::string& what) {
    constexpr std::size_t Kept = 60;
    Log::Info("> " + what);
    if (lastSteps.size() == Kept) lastSteps.pop_front();
    lastSteps.push_back(
        game ? fmt::format("{} (on {}, step {})", what, NameOf(Screen()), Tutorial::Instance->CurrentTutorialStep())
             : what);
}

// Noted before it is carried out, so that a command that fails is the last one in the printed
// list.
void RobustnessTest::Do(const std::string& command) {
    Note(command);
    Settle();
    const Json answer = game->Execute(command);
    if (!answer.Flag("ok")) Fail(command + ": " + answer.String("error"));
}

// The workers are waited for even during a lag; only the wait for replies is left out then,
// because it would not end.
void RobustnessTest::Settle() {
    while (!isLagging && Http::IsBusy()) Http::Pump(5);
    // The worker decodes beside the frame; whether a picture is there by the next frame must not depend on the load.
    while (PictureWorker::IsBusy()) PictureWorker::AwaitProgress(5);
    while (FeedWorker::IsBusy()) FeedWorker::AwaitProgress(5);
}

void RobustnessTest::Frame(double seconds) {
    Settle();
    game->Step(seconds);
}

// Thirty frames a second, but at least one and at most thirty in all: 0.5 seconds make 15 frames,
// 10 seconds make 30 frames of a third of a second, and 0 still makes one frame.
void RobustnessTest::Pass(double seconds) {
    const int frames = std::clamp(static_cast<int>(seconds * 30), 1, 30);
    for (int frame = 0; frame < frames; ++frame) Frame(seconds / frames);
}

// A save that does not exist is no error, so this also works before the first launch.
void RobustnessTest::DeleteSave() {
    Settle();
    game.reset();
    std::filesystem::remove(options.dataFolder / "save.db");
}

void RobustnessTest::StartFrom(const Json& save) {
    DeleteSave();
    Launch(save);
    // Gives the loading screen 300 frames of 0.15 seconds, that is 45 seconds of game time. The 12
    // frames after it let 1.8 seconds more go by.
    for (int frame = 0; frame < 300 && Screen() == GameScreen::Loading; ++frame) Frame(0.15);
    if (Screen() == GameScreen::Loading) Fail("the start does not end");
    for (int frame = 0; frame < 12; ++frame) Frame(0.15);
}

void RobustnessTest::StartAsNewVeteran() {
    StartFrom(PastTutorial());
    Own(Plenty);
}

// The back end changes first; then the game asks for its standing, and the pause gives it frames
// to take in the reply.
void RobustnessTest::Own(sandbox::Balances balances) {
    backEnd.SetBalances(backEnd.NewestPlayer(), balances);
    ServerCommunicationController::Instance->GetCurrencyStanding();
    Pass(0.3);
}

std::vector<Drive::Target> RobustnessTest::Controls() const {
    return game->Targets(std::not_fn(IsOnMap));
}

void RobustnessTest::TapTarget(const Drive::Target& target) {
    Note("tap " + target.name);
    ++timesTapped[KindOf(target.name)];
    Settle();
    game->Tap(target.point);
    // Text is typed only where the tap has put the focus in a field, and then four times out of
    // five.
    if (InputField::Focused() && Roll(5) > 0) Do("type " + Pick(Typed));
}

// Buttons that close a screen are soon the most tapped, which lets the player get deep into each.
void RobustnessTest::TapSeldomTapped(const std::vector<Drive::Target>& targets) {
    // Pick rolls a die with as many sides as the list has entries, and a roll with zero sides
    // would divide by zero.
    if (targets.empty()) return;
    const auto one = Pick(targets), other = Pick(targets);
    // Of two random targets the one whose kind was tapped less wins: with 12 and 3 taps the second
    // is taken. A kind not yet tapped counts as 0, and a tie goes to the first.
    TapTarget(timesTapped[KindOf(one.name)] <= timesTapped[KindOf(other.name)] ? one : other);
}

void RobustnessTest::TapOnMap() {
    const Tutorial& tutorial = *Tutorial::Instance;
    const int marked =
        tutorial.IsGameMineTutorialStateActive() ? Tutorial::TutorialGameMineId : Tutorial::TutorialMineId;
    // In the tutorial three of four tries go for the marked mine alone. Otherwise each target on
    // the map is kept with a chance of one in eight, so the list may be empty and the try passes
    // without a tap.
    const bool tapsMarked = tutorial.IsInTutorial() && Roll(4) > 0;
    const auto targets = game->Targets([&](const std::string& name) {
        return tapsMarked ? name == fmt::format("Mine:{}", marked) : IsOnMap(name) && Roll(8) == 0;
    });
    TapSeldomTapped(targets);
}

void RobustnessTest::DragAtRandom() {
    const int width = static_cast<int>(options.screenSize.x), height = static_cast<int>(options.screenSize.y);
    // Braces fix the order of the four rolls from left to right. As arguments of a call they could
    // be rolled in any order, and one seed could give different drags.
    const std::array at{Roll(width), Roll(height), Roll(width), Roll(height)};
    Do(fmt::format("drag {} {} {} {}", at[0], at[1], at[2], at[3]));
}

void RobustnessTest::PlayOnce(bool mayQuit) {
    const int roll = Roll(100);
    // Away from the main screen these rolls fall through to the controls, which then get 78 of 100
    // instead of 58.
    if (roll < 20 && Screen() == GameScreen::MainScreen) {
        TapOnMap();
    } else if (roll < 78) {
        auto controls = Controls();
        if (!mayQuit || Roll(10) > 0) std::erase_if(controls, Quits);
        TapSeldomTapped(controls);
    } else if (roll < 86) {
        const Vec2 point = options.screenSize * Vec2{Roll(100), Roll(100)} / 100.0f;
        Do(fmt::format("tap {} {}", point.x, point.y));
    } else if (roll < 96) {
        DragAtRandom();
    } else {
        Do("back");
    }
    // Often none, so that the next tap comes before an animation's end or a reply.
    constexpr double Pauses[] = {0, 0, 0, 0.1, 0.25, 0.25, 0.5, 1, 3};
    // Pass would make a frame even for 0 seconds, so it is left out altogether.
    if (const double seconds = Pick(Pauses); seconds > 0) Pass(seconds);
    if (game->HasQuit()) {
        Note("start again");
        options.simulatedStart = Clock::UtcNow();
        Launch();
    }
}

void RobustnessTest::Tour() {
    for (const GameScreen screen : EnumValues<GameScreen>()) {
        Do(fmt::format(R"(push {{"OpenGameScreen": "{}"}})", NameOf(screen)));
        Pass(0.1);
    }
    Do("skip 1");
    FindWayOut();
}

// The screen's name alone is not enough: a dialog may lie over the main screen, which the dark
// background or a covered shop button gives away.
bool RobustnessTest::IsOnBareMainScreen() const {
    return Screen() == GameScreen::MainScreen && !Tutorial::Instance->IsInTutorial() &&
           !UIController::Instance->darkBackground->IsShown() && CanTap(ShopButton);
}

void RobustnessTest::MoveTowardsMainScreen() {
    auto controls = Controls();
    std::erase_if(controls, Quits);
    const bool isOnMainScreen = Screen() == GameScreen::MainScreen;
    // The one time in five that ignores the preferred buttons keeps the search from going round in
    // circles between screens that lead to each other.
    if (Roll(4) > 0 && std::ranges::any_of(controls, LeadsOn))
        std::erase_if(controls, std::not_fn(LeadsOn));
    else if (isOnMainScreen && Roll(3) > 0)
        return Roll(6) > 0 ? TapOnMap() : DragAtRandom();
    if (!controls.empty()) TapTarget(Pick(controls));
}

void RobustnessTest::FindWayOut() {
    constexpr int MostMoves = 800;
    Note("look for the way out");
    for (int move = 0; move < MostMoves; ++move) {
        if (IsOnBareMainScreen()) {
            // A screen may be about to open by itself.
            Pass(2.5);
            if (IsOnBareMainScreen()) return;
        }
        MoveTowardsMainScreen();
        // Every tenth move waits 10 seconds, for whatever ends only with time.
        Pass(move % 10 == 9 ? 10 : 0.4);
    }
    Fail("there is no way out");
}

void RobustnessTest::ExpectUsable() {
    FindWayOut();
    Do(std::string("tap ") + ShopButton);
    if (Screen() == GameScreen::MainScreen) Fail("the main screen's buttons are dead");

    // A mine that nothing answers for may have been hit through another one, so several are tried.
    int minesTried = 0;
    for (const MineData& mine : MineController::Instance->GetMineData()) {
        if (!mine.IsActive) continue;
        // The shop is still open when the first mine's turn comes, so the way back is needed there
        // too.
        if (!IsOnBareMainScreen()) FindWayOut();
        const std::string name = fmt::format("Mine:{}", mine.Id);
        if (!CanTap(name)) continue;
        Pass(0.3);
        Do("tap " + name);
        // Any change from the bare main screen counts as an answer, and one mine that answers is
        // enough. Only the fifth silent one is a failure.
        if (!IsOnBareMainScreen()) return;
        if (++minesTried == 5) Fail("the mines are dead");
    }
}
