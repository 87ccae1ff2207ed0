#pragma once

#include "engine/Engine.h"
#include "ui/GameScreen.h"

namespace Tallowfen {

class Mine;
struct MineData;

// The timing game played on a gamble mine. Good hits grow a gold chunk and may drop coins, a miss blows the mine up.
// The coins are credited only when the game is won or quit, once its report has left for the back end; that report
// goes out two seconds after the game's end, or later when it has to wait for a connection.
class GambleMineGame : public Component {
public:
    using OnZoomToMineHandler = void(Vec3 position, int mineId);
    using OnZoomOutHandler = void();
    using OnCoinPreCollectedHandler = void(int preCoins);
    using OnGoldChunkPreCollectedHandler = void(int preGoldChunks);
    using OnHitMineHandler = void(int hitCount);
    static inline Event<OnZoomToMineHandler> OnGameStarted;
    static inline Event<OnZoomOutHandler> OnGameFinished;
    static inline Event<OnCoinPreCollectedHandler> OnCoinPreCollected;
    static inline Event<OnGoldChunkPreCollectedHandler> OnGoldChunkPreCollected;
    static inline Event<OnHitMineHandler> OnHitMine;

    static bool IsAvailable();

private:
    void OnEnable() override;

    void HandleOnSaveGameLoaded() { StartRoutine(WaitForLoadedField()); }
    Routine WaitForLoadedField();
    void HandleOnGambleMineIntroOK();
    void HandleOnMineUpdated(const MineData& mineData);
    void HandleOnGameScreenChanged(UI::GameScreen gameScreen);
    void HandleOnPostGameScreenChanged(UI::GameScreen gameScreen);
    void HandleOnHitInBounds(bool isInBounds);
    void HandleOnUIGambleMineQuitOpen() { StartRoutine(RefreshCountersOnceShown()); }
    void HandleOnUIGambleMineQuitLeave();

    void StartGame(int mineId);
    void RollCoin();
    void GrowGoldChunk();
    void MineFinished();
    void MineExplosion();
    void ZoomOut();
    void ShowResult();
    static void PayOut(bool won, int coins, bool sent);
    void RefreshCounters();
    Routine RefreshCountersOnceShown();

    Mine* currentGambleMine = nullptr;
    bool gambleGameActive = false;
    bool isSaveGameLoaded = false;
    int hitCount = 0;
    int preCoins = 0;
    int preGoldChunk = 0;
    bool isMineExploded = false;
    // False once the player has quit: no result screen follows.
    bool showFeedback = true;
};

}
