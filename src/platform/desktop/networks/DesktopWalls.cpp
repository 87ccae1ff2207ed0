/*
 * Implements five offer-wall and survey networks on top of SampleNetwork. They share a pattern: a
 * setup call stores the user and is logged, availability follows from the supply, often after the
 * Answer delay, and showing opens the common wall. The user has to be set before a wall opens,
 * because the wall takes it along for its completion reports.
 */
#include "platform/desktop/networks/DesktopWalls.h"

namespace platform {

void DesktopKazoolink::ShowWall(const std::string& publisherId, const std::string& userId) {
    user = userId;
    Record("ShowWall", Json::Object({{"publisherId", publisherId}, {"userId", userId}}));
    if (HasOffers()) OpenWall(false);
}

void DesktopNativeX::Initialize(const Account& android, const Account& ios) {
    // The Android account's user name serves for both platforms. While it is empty, CanFetch
    // refuses every fetch.
    user = android.publisherUserName;
    Record("Initialize", Json::Object({{"androidAppId", android.appId}, {"iosAppId", ios.appId}, {"userId", user}}));
}

void DesktopNativeX::FetchAd(const std::string& placement) {
    Record("FetchAd", Json::Object({{"placement", placement}}));
    if (CanFetch()) Answer([this, placement] { fetched.insert(placement); });
}

bool DesktopNativeX::ShowAd(const std::string& placement, bool fetchIfNeeded, ShowCallback callback) {
    Record("ShowAd", Json::Object({{"placement", placement}, {"fetchIfNeeded", fetchIfNeeded}}));
    // The erase comes first and uses up a fetched ad, which is then shown whatever the supply is
    // now. Otherwise the ad needs both fetchIfNeeded and a network that can fetch at this moment.
    if (fetched.erase(placement) == 0 && !(fetchIfNeeded && CanFetch())) return false;
    OpenWall(false, [placement, callback](bool) { callback(placement, AdState::Dismissed); });
    // Shown arrives before ShowAd returns. Dismissed cannot overtake it, since OpenWall defers its
    // callback through Invoke.
    callback(placement, AdState::Shown);
    return true;
}

void DesktopSupersonic::InitOfferwall(const std::string&, const std::string& userId) {
    user = userId;
    Record("InitOfferwall", Json::Object({{"userId", userId}}));
    Answer([this] {
        // Stored before the event, so that a success handler can call ShowOfferwall directly.
        isReady = HasOffers();
        isReady ? OnOfferwallInitSuccess.Raise() : OnOfferwallInitFail.Raise("The sample network has no wall");
    });
}

void DesktopSupersonic::ShowOfferwall(const std::string& placement) {
    Record("ShowOfferwall", Json::Object({{"placement", placement}}));
    if (isReady) OpenWall(false);
}

void DesktopTapResearch::SetUniqueUserIdentifier(const std::string& userId) {
    user = userId;
    Record("SetUniqueUserIdentifier", Json::Object({{"userId", userId}}));
}

void DesktopTapResearch::InitPlacement(const std::string& identifier) {
    Record("InitPlacement", Json::Object({{"identifier", identifier}}));
    // Availability is judged when the answer runs, not when the placement was requested.
    Answer([this, identifier] { OnPlacementReady.Raise({identifier, HasOffers()}); });
}

void DesktopTapResearch::ShowSurveyWall(const Placement& placement) {
    Record("ShowSurveyWall");
    // Goes by the flag inside the placement that the caller passes, so a supply changed since
    // InitPlacement has no effect here.
    if (placement.isSurveyWallAvailable) OpenWall(true, [placement](bool) { OnSurveyWallDismissed.Raise(placement); });
}

void DesktopPollfish::Init(Position position, int indicatorPadding, const std::string&, bool debugMode, bool customMode,
                           const std::string& requestId) {
    user = requestId;
    // A new Init forgets the previous survey; until the answer comes, Show is logged but opens
    // nothing.
    isPresent = isCompleted = false;
    Record("Init", Json::Object({{"position", static_cast<int>(position)},
                                 {"indicatorPadding", indicatorPadding},
                                 {"debugMode", debugMode},
                                 {"customMode", customMode},
                                 {"requestId", requestId}}));
    Answer([this] { isPresent = HasOffers(); });
}

void DesktopPollfish::Show() {
    Record("Show");
    // A wall closed without a completion leaves isCompleted false, so the survey can be shown
    // again.
    if (isPresent && !isCompleted) OpenWall(true, [this](bool completedAny) { isCompleted = completedAny; });
}

}
