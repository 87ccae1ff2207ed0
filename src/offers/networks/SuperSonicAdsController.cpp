/*
 * Starts the SDK when the app start has loaded and sets up the offer wall with the running
 * platform's key and the server's user id. The SDK's success and failure events set the flag that
 * ShowOfferwall returns.
 */
#include "offers/networks/SuperSonicAdsController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/GameState.h"
#include "offers/IsAndroid.h"
#include "platform/SupersonicSdk.h"

namespace Tallowfen {

using platform::SupersonicSdk;

void SuperSonicAdsController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartLoaded, &SuperSonicAdsController::HandleOnAppStartLoaded);
    ListenWhileEnabled(SupersonicSdk::OnOfferwallInitSuccess,
                       &SuperSonicAdsController::HandleOfferwallInitSuccessEvent);
    ListenWhileEnabled(SupersonicSdk::OnOfferwallInitFail, &SuperSonicAdsController::HandleOfferwallInitFailEvent);
}

void SuperSonicAdsController::HandleOnAppStartLoaded() {
    const auto& balancing = *Balancing::Instance;
    SupersonicSdk::Get().Start();
    SupersonicSdk::Get().InitOfferwall(IsAndroid() ? balancing.SuperSonicAndroid : balancing.SuperSonicIos,
                                       GameState::Instance->UserIdFromServer);
}

bool SuperSonicAdsController::ShowOfferwall() const {
    SupersonicSdk::Get().ShowOfferwall("DefaultOfferWall");
    // Tells how the latest reported setup ended, not whether this call brought up the wall. Before
    // any report it is false.
    return isOfferwallInit;
}

}
