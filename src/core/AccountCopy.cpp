/*
 * Keeps two records in the store beside the save: a copy of the credential and tutorial step, and
 * a credential that was refused. Update rewrites or deletes the copy, and RepairSave fills gaps
 * from it. A refused credential is set aside by HandleRefusal, put back by TakeBackRefused at the
 * next start, and dropped on acceptance, replacement or a second refusal. Repairs change the
 * stored JSON, so they must come before the save is loaded.
 */
#include "core/AccountCopy.h"

#include "core/GameState.h"
#include "core/server/ServerCommunicationController.h"
#include "tutorial/TutorialController.h"

using namespace Tallowfen;

namespace {

using Server = ServerCommunicationController;

constexpr const char *CopyKey = "AccountCopy", *StepKey = "TutorialStep", *StateKey = "state";
constexpr const char* RefusedKey = "RefusedAccount";
constexpr const char *UserId = "user_id_from_server", *Password = "password";

bool HoldsCredential(const Json& record) {
    const std::string id = record.String(UserId);
    return ParseInteger(id) && id != GameState::NoUserId && !record.String(Password).empty();
}

// Id and password move together, so a record never mixes two accounts.
Json WithCredentialOf(const Json& source, Json record) {
    for (const char* key : {UserId, Password}) record.Set(key, source[key]);
    return record;
}

bool IsWorthKeeping(const Json& copy) {
    // The same bound as at the start, which resets a save at or below this step.
    return HoldsCredential(copy) && copy.Int(StepKey) > TutorialController::TutorialStepPayoutIntro;
}

// A start has put the refused credential back, and the back end has not yet said what it thinks of it.
bool IsOnTrial() {
    return Store::HasKey(RefusedKey) && Server::IsRegisteredOnServer();
}

}

void AccountCopy::Update() {
    // Reads what is stored, not the running game, so the save must be written first.
    const Json copy = WithCredentialOf(Store::GetJson(StateKey), Json::Object({{StepKey, Store::GetInt(StepKey)}}));
    if (Server::IsRegisteredOnServer() && IsWorthKeeping(copy))
        Store::SetJson(CopyKey, copy);
    else
        Store::DeleteKey(CopyKey);
}

void AccountCopy::RepairSave() {
    const Json copy = Store::GetJson(CopyKey);
    if (!IsWorthKeeping(copy)) return;

    // Only a step below Welcome is replaced; a higher one stands even if it is behind the copy.
    if (Store::GetInt(StepKey) < TutorialController::TutorialStepWelcome) Store::SetInt(StepKey, copy.Int(StepKey));
    if (const Json state = Store::GetJson(StateKey); !HoldsCredential(state))
        Store::SetJson(StateKey, WithCredentialOf(copy, state));
    Server::SetIsRegisteredOnServer(true);
}

bool AccountCopy::HandleRefusal() {
    if (IsOnTrial()) {
        Store::DeleteKey(RefusedKey);
        return true;
    }
    const GameState& player = *GameState::Instance;
    Store::SetJson(RefusedKey, Json::Object({{UserId, player.UserIdFromServer}, {Password, player.Password()}}));
    return false;
}

void AccountCopy::TakeBackRefused() {
    const Json refused = Store::GetJson(RefusedKey);
    const Json state = Store::GetJson(StateKey);
    // Registered under another id means that a newer account is stored, which the old credential
    // must not overwrite.
    const bool isReplaced = Server::IsRegisteredOnServer() && state.String(UserId) != refused.String(UserId);
    if (!HoldsCredential(refused) || isReplaced) return Store::DeleteKey(RefusedKey);
    Store::SetJson(StateKey, WithCredentialOf(refused, state.IsObject() ? state : Json::Object()));
    Server::SetIsRegisteredOnServer(true);
}

void AccountCopy::HandleAcceptance() {
    if (!IsOnTrial()) return;
    Store::DeleteKey(RefusedKey);
    Update();
}

void AccountCopy::HandleReplacement() {
    Store::DeleteKey(RefusedKey);
}
