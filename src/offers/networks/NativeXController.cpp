/*
 * Keeps an ad fetched for the running platform's placement. The SDK is initialized once the app
 * start has loaded, since that takes the balancing values and the server's user id, and only if
 * the pre-offerwall lists NativeX. Showing an ad passes a callback along, and the dismissal
 * reported to it starts the next fetch.
 */
#include "offers/networks/NativeXController.h"

#include "core/AppStartController.h"
#include "core/Balancing.h"
#include "core/GameState.h"
#include "offers/IsAndroid.h"

namespace Tallowfen {

using platform::NativeXSdk;

void NativeXController::OnEnable() {
    ListenWhileEnabled(AppStartController::OnAppStartLoaded, &NativeXController::HandleOnAppStartLoaded);
    FetchPlatformAd();
}

void NativeXController::HandleOnAppStartLoaded() {
    const auto& balancing = *Balancing::Instance;
    if (!balancing.IsInPreOfferwallActive(PreOfferwallType::NativeX)) return;
    const std::string& user = GameState::Instance->UserIdFromServer;
    NativeXSdk::Get().Initialize({balancing.NativeXAndroid, user}, {balancing.NativeXIOS, user});
    FetchPlatformAd();
}

void NativeXController::FetchPlatformAd() {
    IsAndroid() ? FetchAndroidAd() : FetchIosAd();
}

bool NativeXController::IsPlatformAdFetched() {
    return NativeXSdk::Get().IsAdFetched(IsAndroid() ? AndroidPlacement : IosPlacement);
}

bool NativeXController::ShowPlatformAd() {
    return IsAndroid() ? ShowAndroidAd() : ShowIosAd();
}

bool NativeXController::ShowAd(const char* placement) {
    return NativeXSdk::Get().ShowAd(placement, true, Guarded(&NativeXController::DelegateShowCallback));
}

void NativeXController::DelegateShowCallback(const std::string&, NativeXSdk::AdState state) {
    // Other states fetch nothing; the next ad is requested once the player has left this one.
    if (state == NativeXSdk::AdState::Dismissed) FetchPlatformAd();
}

}
