/*
 * Answers sign-in requests from a remembered account or, without one, from a chooser. Start queues
 * its handler in `waiting` and covers the game; Choose, Cancel or the back key then settles the
 * queue through Answer, which uncovers it.
 */
#include "platform/desktop/DesktopSignIn.h"

#include "engine/data/Files.h"
#include "engine/scene/Input.h"
#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

std::filesystem::path AccountFile() {
    return Application::DataFolder() / "device-account";
}

SignIn::Result SignedInAs(const std::string& email) {
    return {.success = true, .statusName = "SUCCESS", .email = email};
}

}

void DesktopSignIn::Choose(const std::string& email) {
    // Set before answering, so a handler that calls Start again is served from the account and
    // does not reopen the chooser.
    account = email;
    if (!WriteFile(AccountFile(), account)) Log::Warning("The chosen account could not be remembered");
    Answer(SignedInAs(account));
}

void DesktopSignIn::Cancel() {
    Answer({.statusName = "SIGN_IN_CANCELLED", .errorMessage = "The player closed the account chooser"});
}

void DesktopSignIn::MakeServicesAvailable(std::function<void(bool success)> handler) {
    CallLog::Record("SignIn", "MakeServicesAvailable");
    servicesAvailable = true;
    Invoke([handler] { handler(true); }, 0);
}

void DesktopSignIn::Start(ResultHandler handler) {
    CallLog::Record("SignIn", "Start");
    if (HasLastSignedInAccount()) {
        Invoke([this, handler] { handler(SignedInAs(account)); }, 0);
        return;
    }
    waiting.push_back(std::move(handler));
    chooser->SetActive(true);
    Application::SetCovered(true);
}

void DesktopSignIn::OnCreate() {
    // No readable file gives an empty account, which counts as not signed in.
    account = ReadFile(AccountFile()).value_or("");
}

void DesktopSignIn::Update() {
    if (!waiting.empty() && Input::WasBackReleased()) Cancel();
}

// The game answers a failure by trying again at once. That attempt gets the same answer, so that the player does not
// have to cancel twice.
void DesktopSignIn::Answer(const Result& result) {
    for (int round = 0; round < 2; ++round) {
        // The queue is swapped out first, since a handler may call Start and append to it while
        // the loop runs.
        for (const ResultHandler& handler : std::exchange(waiting, {})) handler(result);
    }
    // A handler that asks a third time keeps the chooser open.
    if (!waiting.empty()) return;
    chooser->SetActive(false);
    Application::SetCovered(false);
}

}
