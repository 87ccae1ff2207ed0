/*
 * Owns the slots of the mine field and takes each through stocking, mining and waiting gold. A
 * start sets the end time, a check every second finishes ordinary runs that are due, and a gamble
 * mine starts only after the back end has answered. Changes go through Changed, which tells the
 * views and marks the field for the store's next commit. LoadValues has to fill the slots before
 * anything looks one up.
 */
#include "mining/field/MineController.h"

#include "Sound/AudioLocator.h"
#include "core/Balancing.h"
#include "core/DebugController.h"
#include "core/Helpers.h"
#include "core/TimeController.h"
#include "core/server/ServerCommunicationController.h"
#include "engine/scene/Gestures.h"
#include "engine/world/Camera.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "mining/economy/Miner.h"
#include "mining/economy/Pickaxe.h"
#include "mining/gamble/GambleMineGame.h"
#include "offers/ads/FyberController.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

namespace Tallowfen {
namespace {

constexpr const char* MinesKey = "Mines";
constexpr SoundId MinerSpawnSounds[] = {SoundId::VoiceHello, SoundId::VoiceAgree};

float UseBestPickaxe() {
    const PickaxeType type = Pickaxe::GetHighestPickaxeType();
    // Taking the last one is fine, since the speed below depends on the type alone and not on what
    // is left.
    Pickaxe::RemovePickaxe(type);
    return Pickaxe::GetPickaxeSpeedUp(type);
}

// A push can open the intro without a gamble mine having been tapped.
bool IsGambleMineToStart(const MineData* mine) {
    return mine && mine->IsGameMine && mine->IsActive && !mine->IsMiningInProcess;
}

}

void MineController::OnCreate() {
    mainCamera = Node::FindWithTag("MainCamera")->Get<Camera>();
    tapRecognizer = GetNode().Get<TapRecognizer>();
    Listen(tapRecognizer->OnGesture, &MineController::MyOnTap);
    InvokeRepeating(&MineController::CheckMineProgress, 1, 1);
    Listen(Store::OnCommitting, &MineController::HandleOnCommitting);
}

// Call this after editing a slot; without it the views keep the old picture and the edit is not
// marked for saving.
void MineController::Changed(const MineData& mine) {
    fieldChanged = true;
    OnMineUpdated.Raise(mine);
}

void MineController::HandleOnCommitting() {
    // Clearing the flag along with the test lets several changes share one write, and a commit
    // without changes writes nothing here.
    if (std::exchange(fieldChanged, false)) SaveValues();
}

void MineController::OnEnable() {
    ListenWhileEnabled(FyberController::OnVideoAdAborted, &MineController::HandleOnVideoAdAborted);
    ListenWhileEnabled(GambleMineGame::OnGameStarted, &MineController::HandleOnGameStarted);
    ListenWhileEnabled(GambleMineGame::OnGameFinished, &MineController::HandleOnGameFinished);
}

MineData* MineController::GetMineById(int id) {
    // Ids are indexes into mines. An id of -1 or past the end gives null, so callers may pass one
    // unchecked.
    return id >= 0 && id < std::ssize(mines) ? &mines[id] : nullptr;
}

int MineController::GetMinesCanBeCollected() const {
    return static_cast<int>(std::ranges::count_if(mines, &MineData::IsCanBeCollected));
}

int MineController::GetNumberOfActiveMinesByType(bool isGameMine) const {
    return static_cast<int>(std::ranges::count_if(
        mines, [&](const MineData& mine) { return mine.IsActive && mine.IsGameMine == isGameMine; }));
}

void MineController::StartMining(bool isForFree, bool useAxe) {
    if (currentSelectedMine) StartMining(*currentSelectedMine, isForFree, useAxe);
}

bool MineController::StartRunOf(int mineId) {
    MineData* mine = GetMineById(mineId);
    // Refuses a slot that is empty, already running, holding gold or meant for the gamble game,
    // before a wage or a pickaxe is spent.
    if (!mine || !mine->IsActive || mine->IsGameMine || mine->IsMiningInProcess || mine->IsCanBeCollected) return false;
    StartMining(*mine, false, true);
    return true;
}

void MineController::StartMining(MineData& mine, bool isForFree, bool useAxe) {
    Miner::UseFreeMiner(isForFree);
    mine.ResetMineBoostCount();

    // A pickaxe is used up only when useAxe is set. With a duration of 600 and a factor of 0.75
    // the run lasts 450 seconds.
    const float seconds = (useAxe ? UseBestPickaxe() : 1) * static_cast<float>(Balancing::Instance->MiningDuration);
    mine.EndTime = TimeController::GetServerOrLocalUtcTime() + FromSeconds(seconds);
    mine.IsMiningInProcess = true;
    Changed(mine);

    AudioLocator::GetAudio()->PlaySound(Random::Pick(MinerSpawnSounds));
    if (!mine.IsGameMine) LocalNotificationController::CheckToShowActivateNotificiations();
}

void MineController::StartGambleMine() {
    // The intro stays open while its start waits for a connection, and a second confirmation would pay twice.
    if (!IsGambleMineToStart(currentSelectedMine) || gambleStartUnderway) return;
    gambleStartUnderway = true;
    ServerCommunicationController::Instance->SendGambleStart(
        [id = currentSelectedMine->Id](bool sent) { Instance->StartGambleMineOnceSent(id, sent); });
}

// The game is played, and its wage paid, only once the back end has heard of it.
void MineController::StartGambleMineOnceSent(int mineId, bool sent) {
    // Cleared on failure too, or no gamble mine could be started again.
    gambleStartUnderway = false;
    if (!sent) return UI::UIController::Instance->ShowNoInternetConnection(true);
    MineData* mine = GetMineById(mineId);
    // Checked a second time, since the slot may have been cleared or started while the message was
    // on its way.
    if (!IsGambleMineToStart(mine)) return;
    currentSelectedMine = mine;
    StartMining(false, false);
}

// Starts up to count ordinary mines without a wage, though each still uses the best pickaxe. If
// suitable slots run out first, the rest of the count is dropped.
void MineController::AddMineToWorkingState(int count) {
    // A tapped mine whose start is on its way is the one that the start's reply sets working, not the last one here.
    MineData* const tapped = currentSelectedMine;
    for (MineData& mine : mines) {
        if (count <= 0) break;
        if (!mine.IsActive || mine.IsMiningInProcess || mine.IsGameMine || mine.IsCanBeCollected) continue;
        // The StartMining called below works on the selected mine, so each slot is selected in
        // turn.
        currentSelectedMine = &mine;
        StartMining(true, true);
        --count;
    }
    currentSelectedMine = tapped;
}

void MineController::FinishMine(int mineId) {
    MineData* mine = GetMineById(mineId);
    if (!mine) return;
    mine->IsMiningInProcess = false;
    // Finished slots no longer count as active, so a refill may stock another slot while this gold
    // waits.
    mine->IsActive = false;
    mine->IsCanBeCollected = true;
    Changed(*mine);
    Miner::FreeMiner();
}

void MineController::DisableMine(int mineId) {
    MineData* mine = GetMineById(mineId);
    if (!mine) return;
    // Has to be read before the slot is overwritten. A finished run has already given its miner
    // back in FinishMine, so only a running one does so here.
    if (mine->IsMiningInProcess) Miner::FreeMiner();
    *mine = MineData(mineId, false, false, false, false);
    Changed(*mine);
}

void MineController::CheckMineProgress() {
    const DateTime now = TimeController::GetServerOrLocalUtcTime();
    for (const MineData& mine : mines) {
        // Only its game ends a gamble mine; the clock would free the miner a second time.
        if (mine.IsMiningInProcess && !mine.IsGameMine && mine.EndTime < now) FinishMine(mine.Id);
    }
}

void MineController::GenerateMines() {
    // Comes before the stocking, so the tutorial's mines count towards the maximum and are not
    // added on top of it.
    ForceTutorialMines();
    StockFreeSlots();
    StartRoutine(UpdateMines());
    if (DebugController::IsDebugOutput()) ValidateMines();
}

void MineController::ForceTutorialMines() {
    const auto force = [this](int id, bool isGameMine, bool keepsGold) {
        MineData* mine = GetMineById(id);
        // A running mine is never replaced. With keepsGold unset, waiting gold is.
        if (mine && !mine->IsMiningInProcess && !(keepsGold && mine->IsCanBeCollected))
            *mine = MineData(id, true, false, false, isGameMine);
    };
    const int step = TutorialController::Instance->CurrentTutorialStep();
    if (step <= TutorialController::TutorialStepWelcome) force(TutorialController::TutorialMineId, false, false);
    // No gamble mine survives a restart, and a tutorial that resumes still needs its own. A won one keeps its gold
    // until it is collected, which frees the slot for the next refill.
    if (step < TutorialController::TutorialStepEnd && GambleMineGame::IsAvailable())
        force(TutorialController::TutorialGameMineId, true, true);
}

void MineController::StockFreeSlots() {
    std::vector<MineData*> candidates;
    for (MineData& mine : mines)
        if (mine.IsFree()) candidates.push_back(&mine);
    // The loop below fills from the front, so this shuffle decides which slots get a mine and
    // which of them are gamble mines.
    Helpers::Shuffle(candidates);

    int gambleMines = GetNumberOfActiveMinesByType(true);
    int active = gambleMines + GetNumberOfActiveMinesByType(false);
    for (MineData* mine : candidates) {
        // Both counters are compared before they go up. With 7 active and a maximum of 10, three
        // slots are stocked. With 1 gamble mine out of 2 allowed, the first of them becomes a
        // gamble mine and the others ordinary ones.
        if (active++ >= Balancing::Instance->MaxMines) return;
        mine->IsActive = true;
        mine->IsGameMine = gambleMines++ < Balancing::Instance->GambleMineSetup().MaxGameMines;
    }
}

Routine MineController::UpdateMines() {
    // Stocked or cleared slots are written with this frame, even before the views hear of them.
    fieldChanged = true;
    co_await EndOfFrame();
    for (const MineData& mine : mines) Changed(mine);
}

void MineController::ValidateMines() const {
    const int gamble = GetNumberOfActiveMinesByType(true);
    const int sum = gamble + GetNumberOfActiveMinesByType(false);
    // maxMineId is the number of slots, so a larger MaxMines could not be reached.
    const int maxMines = std::min(Balancing::Instance->MaxMines, maxMineId);
    const int maxGamble = Balancing::Instance->GambleMineSetup().MaxGameMines;

    if (sum == maxMines)
        DebugController::Log(fmt::format("[OK] Number of Mines - Sum of mines equals max number of {} mines!", sum));
    else
        DebugController::LogError(fmt::format("[ERROR] Number of Mines - Sum of mines is {}/{}", sum, maxMines));

    if (gamble > maxGamble)
        DebugController::LogError(fmt::format("[ERROR] Too much Game-Mines with {}/{}", gamble, maxGamble));
    else if (gamble < maxGamble)
        DebugController::LogWarning(fmt::format("[WARNING] Too less Game-Mines with {}/{}", gamble, maxGamble));
    else
        DebugController::Log(fmt::format("[OK] Correct number of Game-Mines with {}/{}", gamble, maxGamble));
}

void MineController::ClearField() {
    // Ids run from 0 to maxMineId - 1, and each slot's place in the vector equals its id.
    mines.resize(maxMineId);
    for (int id = 0; id < maxMineId; ++id) mines[id] = MineData(id, false, false, false, false);
}

void MineController::ResetMines() {
    ClearField();
    StartRoutine(UpdateMines());
}

void MineController::LoadValues(const Json& jsonData) {
    // Slots that the loaded data does not mention stay empty.
    ClearField();
    // Data passed in takes precedence over the stored field.
    const Json field = jsonData.Exists() ? jsonData : Store::GetJson(MinesKey);
    // A record without an id reads as -1 and is skipped, like one with an id beyond the field.
    for (const Json& record : field.Items())
        if (MineData* mine = GetMineById(record.Int("id", -1))) mine->LoadValues(record);
    // The working count is not stored, so each run still in progress adds its miner again. This
    // has to come after the records are read.
    for (const MineData& mine : mines)
        if (mine.IsMiningInProcess) Miner::AddMinersWorking(1);
    GenerateMines();
}

Json MineController::SaveValues() const {
    Json field = Json::Array();
    // Empty slots are written too, so the saved array covers the whole field.
    for (const MineData& mine : mines) field.Add(mine.SaveValues());
    Store::SetJson(MinesKey, field);
    return field;
}

}
