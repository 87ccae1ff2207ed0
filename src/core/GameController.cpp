/*
 * Answers the shortage events of Coins and Miner with a dialog, and offers two shortcuts that
 * change the saved game.
 */
#include "core/GameController.h"

#include "core/DebugController.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Miner.h"
#include "mining/economy/Pickaxe.h"
#include "ui/UIController.h"

namespace Tallowfen {

using UI::GameScreen;
using UI::UIController;

void GameController::ResetSaveGame() {
    // This also takes the secret behind GameState::GeneratePassword. Values already in memory
    // stay, and a later save writes them back.
    Store::DeleteAll();
    DebugController::LogWarning("Savegame resetted!");
}

void GameController::Remove5Miners() {
    Miner::AddMiner(-5, false);
}

void GameController::OnCreate() {
    Application::SetTargetFrameRate(FrameRate);
}

void GameController::OnEnable() {
    ListenWhileEnabled(Coins::OnNotEnoughCoins, &GameController::HandleOnNotEnoughCoins);
    ListenWhileEnabled(Miner::OnNotEnoughMiners, &GameController::HandleOnNotEnoughMiners);
}

void GameController::HandleOnNotEnoughCoins() {
    UIController::Instance->OpenScreen(GameScreen::NotEnoughCoins);
}

void GameController::HandleOnNotEnoughMiners() {
    // The other dialog leads to the shop, which has nothing better than a diamond pickaxe.
    const bool recruit =
        Miner::GetWorkingMiners() < Miner::MinerMax() || Pickaxe::GetHighestPickaxeType() == PickaxeType::Diamond;
    // RecruitMiner opens while fewer miners work than MinerMax allows, or once the diamond pickaxe
    // is owned. Only a full crew with a lesser pickaxe gets AllMinersAtWork.
    UIController::Instance->OpenScreen(recruit ? GameScreen::RecruitMiner : GameScreen::AllMinersAtWork);
}

}
