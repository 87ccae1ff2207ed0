#pragma once

#include "engine/Engine.h"
#include "engine/net/Http.h"

namespace platform {

// Plays the part of the networks' servers, which tell our back end what a player has completed. Nothing is credited
// here. It also visits the links of sample offers, which count as completed once they are opened.
class NetworkServers : public Singleton<NetworkServers> {
public:
    // Posts to the setting "NetworkCallbackUrl" followed by the kind.
    void Report(const std::string& kind, const HttpForm& completion);

private:
    void OnEnable() override;
    void HandleOnUrlOpened(const std::string& url);
    static Routine Send(HttpRequest request);
};

}
