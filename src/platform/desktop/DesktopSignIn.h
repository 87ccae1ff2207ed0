#pragma once

#include <vector>

#include "engine/Engine.h"
#include "platform/SignIn.h"

namespace platform {

// Signs in through a chooser of sample accounts, which covers the game as the system's would. Like a phone, it
// remembers the chosen account outside the game's store and does not ask again.
class DesktopSignIn : public Singleton<DesktopSignIn>, public SignIn {
public:
    Node* chooser = nullptr;
    bool servicesAvailable = true;

    void Choose(const std::string& email);
    void Cancel();

    bool AreServicesAvailable() const override { return servicesAvailable; }
    void MakeServicesAvailable(std::function<void(bool success)> handler) override;
    void Start(ResultHandler handler) override;
    bool HasLastSignedInAccount() const override { return !account.empty(); }

private:
    void OnCreate() override;
    void Update() override;
    void Answer(const Result& result);

    std::string account;
    std::vector<ResultHandler> waiting;
};

}
