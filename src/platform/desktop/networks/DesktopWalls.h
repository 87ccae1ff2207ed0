/*
 * Declares one singleton for each network, joining the network's SDK interface to SampleNetwork,
 * which supplies the logging, the delayed answers and the wall. The name given to each constructor
 * labels its log entries and the wall. The classes differ in what they remember between setup and
 * show.
 */
#pragma once

#include <set>

#include "platform/KazoolinkSdk.h"
#include "platform/NativeXSdk.h"
#include "platform/PollfishSdk.h"
#include "platform/SupersonicSdk.h"
#include "platform/TapResearchSdk.h"
#include "platform/desktop/networks/SampleNetwork.h"

// The stand-ins of the offer-wall and survey networks. Each keeps its network's manners and shows the sample wall.
namespace platform {

// Remembers nothing but the user: ShowWall does setup and display in one call.
class DesktopKazoolink : public Singleton<DesktopKazoolink, SampleNetwork>, public KazoolinkSdk {
public:
    DesktopKazoolink() : Singleton("Kazoolink") {}

    void ShowWall(const std::string& publisherId, const std::string& userId) override;
    // True for every supply except Available, so a network that merely has nothing to offer also
    // reports a connection problem.
    bool HasConnectionProblem() const override { return !HasOffers(); }
};

// Ads are tracked by placement name, and Initialize has to come before the first fetch.
class DesktopNativeX : public Singleton<DesktopNativeX, SampleNetwork>, public NativeXSdk {
public:
    DesktopNativeX() : Singleton("NativeX") {}

    void Initialize(const Account& android, const Account& ios) override;
    void FetchAd(const std::string& placement) override;
    bool IsAdFetched(const std::string& placement) const override { return fetched.contains(placement); }
    bool ShowAd(const std::string& placement, bool fetchIfNeeded, ShowCallback callback) override;

private:
    // The user doubles as the sign that Initialize has run with a usable account.
    bool CanFetch() const { return HasOffers() && !user.empty(); }

    // Placements with an ad ready. Fetching one twice still gives a single ad, because ShowAd
    // removes the name.
    std::set<std::string> fetched;
};

// The wall opens only after InitOfferwall has been answered with success.
class DesktopSupersonic : public Singleton<DesktopSupersonic, SampleNetwork>, public SupersonicSdk {
public:
    DesktopSupersonic() : Singleton("Supersonic") {}

    void Start() override { Record("Start"); }
    void InitOfferwall(const std::string& appKey, const std::string& userId) override;
    void ShowOfferwall(const std::string& placement) override;

private:
    // Holds the result of the latest answered InitOfferwall; a later change of supply does not
    // alter it.
    bool isReady = false;
};

// Keeps no readiness of its own: that travels to the game and back inside the Placement.
class DesktopTapResearch : public Singleton<DesktopTapResearch, SampleNetwork>, public TapResearchSdk {
public:
    DesktopTapResearch() : Singleton("TapResearch") {}

    void Configure(const std::string&) override { Record("Configure"); }
    void SetUniqueUserIdentifier(const std::string& userId) override;
    void InitPlacement(const std::string& identifier) override;
    void ShowSurveyWall(const Placement& placement) override;
};

// Offers one survey for each Init and reports its state through two flags.
class DesktopPollfish : public Singleton<DesktopPollfish, SampleNetwork>, public PollfishSdk {
public:
    DesktopPollfish() : Singleton("Pollfish") {}

    void Init(Position position, int indicatorPadding, const std::string& apiKey, bool debugMode, bool customMode,
              const std::string& requestId) override;
    void Show() override;
    void Hide() override { Record("Hide"); }
    bool IsSurveyPresent() const override { return isPresent; }
    bool IsSurveyCompleted() const override { return isCompleted; }

private:
    // Init clears both. A completed survey stays present, so isPresent alone does not mean that
    // Show will open it.
    bool isPresent = false, isCompleted = false;
};

}
