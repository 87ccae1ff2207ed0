/*
 * Runs the gamble game from the confirmed intro to the payout. The intro asks MineController for
 * the start, and the update that shows a running gamble mine then calls StartGame. Hits add to the
 * coins and the chunk until the chunk is full, a hit misses or the player quits. Each of these
 * endings goes through ZoomOut, which ends play at once and leaves ShowResult to choose the screen
 * after a delay. Coins are added only in PayOut, after their report.
 */
#include "mining/gamble/GambleMineGame.h"

#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/SaveController.h"
#include "core/server/ServerCommunicationController.h"
#include "integrations/AnalyticsController.h"
#include "mining/economy/Coins.h"
#include "mining/field/Mine.h"
#include "mining/field/MineController.h"
#include "mining/field/MinerAnimationEvents.h"
#include "mining/gamble/UIGambleMineGame.h"
#include "mining/gamble/UIGambleMineIntro.h"
#include "mining/gamble/UIGambleMineQuit.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

using UI::GameScreen;
using UI::UIController;

constexpr int FullChunk = 100;
constexpr int GameFrameRate = 60, MapFrameRate = 30;
constexpr float ResultDelay = 2;

}

bool GambleMineGame::IsAvailable() {
    return Balancing::Instance->GambleMineSetup().MaxGameMines > 0;
}

void GambleMineGame::OnEnable() {
    ListenWhileEnabled(SaveController::OnSaveGameLoaded, &GambleMineGame::HandleOnSaveGameLoaded);
    ListenWhileEnabled(MineController::OnMineUpdated, &GambleMineGame::HandleOnMineUpdated);
    ListenWhileEnabled(UI::UIGambleMineIntro::OnGambleMineIntroOK, &GambleMineGame::HandleOnGambleMineIntroOK);
    ListenWhileEnabled(UIController::OnGameScreenChanged, &GambleMineGame::HandleOnGameScreenChanged);
    ListenWhileEnabled(UIController::OnPostGameScreenChanged, &GambleMineGame::HandleOnPostGameScreenChanged);
    ListenWhileEnabled(UIGambleMineGame::OnHitInBounds, &GambleMineGame::HandleOnHitInBounds);
    ListenWhileEnabled(UIGambleMineQuit::OnUIGambleMineQuitOpen, &GambleMineGame::HandleOnUIGambleMineQuitOpen);
    ListenWhileEnabled(UIGambleMineQuit::OnUIGambleMineQuitLeave, &GambleMineGame::HandleOnUIGambleMineQuitLeave);
}

// The updates that the loaded field raises must start no game.
Routine GambleMineGame::WaitForLoadedField() {
    co_await EndOfFrame();
    co_await EndOfFrame();
    isSaveGameLoaded = true;
}

void GambleMineGame::HandleOnGambleMineIntroOK() {
    // This only asks for the start. The game itself begins in HandleOnMineUpdated, when the slot
    // is announced as running.
    MineController::Instance->StartGambleMine();
}

void GambleMineGame::HandleOnMineUpdated(const MineData& mineData) {
    if (!isSaveGameLoaded) return;
    DebugController::Log(mineData.ToString());
    // Further updates of the mine in play must not restart its game and reset its totals.
    if (gambleGameActive || !mineData.IsGameMine) return;
    if (mineData.IsActive && mineData.IsMiningInProcess && !mineData.IsCanBeCollected) StartGame(mineData.Id);
}

void GambleMineGame::HandleOnGameScreenChanged(GameScreen gameScreen) {
    // The bar's chunk, too, is empty again when the player returns to it.
    if (gameScreen == GameScreen::GambleMineGameQuit || gameScreen == GameScreen::GambleMineGame)
        StartRoutine(RefreshCountersOnceShown());
}

// A push or an error message has led away from a game in play. The map takes no taps until that game is over.
void GambleMineGame::HandleOnPostGameScreenChanged(GameScreen gameScreen) {
    if (gambleGameActive && gameScreen == GameScreen::MainScreen)
        UIController::Instance->OpenScreen(GameScreen::GambleMineGame);
}

void GambleMineGame::StartGame(int mineId) {
    hitCount = preCoins = preGoldChunk = 0;
    Application::SetTargetFrameRate(GameFrameRate);
    currentGambleMine = Mine::Find(mineId);
    if (!currentGambleMine) return;

    OnGameStarted.Raise(currentGambleMine->GetNode().WorldPosition(), mineId);
    UIController::Instance->OpenScreen(GameScreen::GambleMineGame);
    // The counters show only what is announced, so the zeros have to be raised to replace the last
    // game's values.
    RefreshCounters();
    gambleGameActive = true;
    isMineExploded = false;
    showFeedback = true;
}

void GambleMineGame::HandleOnHitInBounds(bool isInBounds) {
    // The result comes some time after the end of play, and hits in between must not count.
    if (!gambleGameActive) return;
    currentGambleMine->TriggerHitMine();
    // Counted before the bounds check, so the hit that misses is included.
    OnHitMine.Raise(++hitCount);
    AudioLocator::GetAudio()->PlaySound(Random::Pick(MinerAnimationEvents::AxeHits));
    if (!isInBounds) return MineExplosion();

    RollCoin();
    GrowGoldChunk();
    if (preGoldChunk >= FullChunk) MineFinished();
}

void GambleMineGame::RollCoin() {
    if (Random::Range(0, Balancing::Instance->GambleMineSetup().GambleCoinDropChance1ToX) != 0) return;
    OnCoinPreCollected.Raise(++preCoins);
    AudioLocator::GetAudio()->PlaySound(SoundId::PayCoins);
}

void GambleMineGame::GrowGoldChunk() {
    const GambleMineGameSetup& setup = Balancing::Instance->GambleMineSetup();
    const bool isHigh = Random::Range(1, setup.GambleGoldChunkHighIncreaseChance1ToX) == 1;
    const int increase =
        isHigh ? Random::Range(setup.GambleGoldChunkLowIncreaseRange, setup.GambleGoldChunkHighIncreaseRange)
               : Random::Range(1, setup.GambleGoldChunkLowIncreaseRange);
    // The sum saturates instead of overflowing, and the clamp holds the chunk at 100: 95 plus an
    // increase of 12 gives 107, which becomes 100 and ends the game as won.
    preGoldChunk = std::clamp(SaturatingAdd(preGoldChunk, increase), 0, FullChunk);
    OnGoldChunkPreCollected.Raise(preGoldChunk);
}

void GambleMineGame::MineFinished() {
    // The game still counts as active while the slot changes, so an update raised by this call
    // cannot start another one. MineExplosion keeps the same order.
    MineController::Instance->FinishMine(currentGambleMine->Id);
    isMineExploded = false;
    ZoomOut();
}

void GambleMineGame::MineExplosion() {
    currentGambleMine->DoMineExplosion();
    MineController::Instance->DisableMine(currentGambleMine->Id);
    isMineExploded = true;
    ZoomOut();
    AudioLocator::GetAudio()->PlaySound(Random::Pick(MinerAnimationEvents::RockHits));
}

void GambleMineGame::HandleOnUIGambleMineQuitLeave() {
    // A push can open the bar without a game.
    if (!gambleGameActive) return UIController::Instance->OpenScreen(GameScreen::MainScreen);
    // Quitting blows the mine up as a miss does. The cleared flag is what makes ShowResult skip
    // the fail screen and still report the coins.
    showFeedback = false;
    MineExplosion();
}

void GambleMineGame::ZoomOut() {
    OnGameFinished.Raise();
    // Must be false before ShowResult opens the main screen, or HandleOnPostGameScreenChanged
    // would lead straight back to the game.
    gambleGameActive = false;
    Invoke(&GambleMineGame::ShowResult, ResultDelay);
}

void GambleMineGame::ShowResult() {
    Application::SetTargetFrameRate(MapFrameRate);
    // A miss ends here: nothing is reported and the coins found are not credited.
    if (showFeedback && isMineExploded) {
        UIController::Instance->OpenScreen(GameScreen::GambleMineGameFail);
        AnalyticsController::Instance->LogEvent("GambleGameFail");
        return;
    }
    // The exploded case has returned above, so feedback still wanted means a win, and otherwise
    // the player has quit.
    const bool won = showFeedback;
    if (!won) UIController::Instance->OpenScreen(GameScreen::MainScreen);
    // Taking the coins out leaves zero behind, so a later refresh does not show coins that were
    // already handed on.
    const int coins = std::exchange(preCoins, 0);
    // The callback carries its own copies, since a new game may have reset the members by the time
    // it runs. The gold of a won mine is not part of this report; it is sent when the mine is
    // collected on the map.
    ServerCommunicationController::Instance->SendGambleEnd(coins, 0,
                                                           [won, coins](bool sent) { PayOut(won, coins, sent); });
}

// The win screen tells the player that the coins are in the purse, so neither it nor the coins come before their
// report has left for the back end. A report that never leaves costs them.
void GambleMineGame::PayOut(bool won, int coins, bool sent) {
    if (!sent) {
        UIController::Instance->OpenScreen(GameScreen::MainScreen);
        UIController::Instance->ShowNoInternetConnection(true);
        return;
    }
    if (won) UIController::Instance->OpenScreen(GameScreen::GambleMineGameWin);
    // Reached after a win and after quitting alike: a player who quits with 3 coins gets 3.
    Coins::AddCoins(coins);
    AnalyticsController::Instance->LogEvent(won ? "GambleGameWon" : "GambleGameQuit",
                                            Json::Object({{"coins", std::to_string(coins)}}));
}

void GambleMineGame::RefreshCounters() {
    OnCoinPreCollected.Raise(preCoins);
    OnGoldChunkPreCollected.Raise(preGoldChunk);
}

Routine GambleMineGame::RefreshCountersOnceShown() {
    // The counters hear only what is raised while they are enabled, so the totals are repeated a
    // frame later, when the opened screen has had time to enable them.
    co_await NextFrame();
    RefreshCounters();
}

}
