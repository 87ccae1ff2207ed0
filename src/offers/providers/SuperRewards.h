#pragma once

#include "engine/Engine.h"
#include "offers/providers/AppOfTheDayData.h"
#include "offers/providers/Requests.h"
#include "offers/providers/SuperRewardsOffer.h"

// The client of the XML offer wall. It loads the offers once in a run and reports the install once on a device, and
// tries each up to three times.
class SuperRewards {
public:
    enum class OfferWallStatus { NotLoaded, Loading, Loaded, CannotLoad };
    using PointsCallback = std::function<void(int points)>;

    // The player has closed the list of these offers.
    static inline Event<void()> OnOfferwallClosed;

    static inline PerRun<OfferWallStatus> status;
    static inline PerRun<std::vector<Offer>> offers;
    static inline PerRun<std::vector<PayOffer>> payOffers;
    static inline PerRun<std::vector<DirectOffer>> directOffers;
    // Logs every reply.
    static inline PerRun<bool> debug;

    static void Initialize(const std::string& code, const std::string& user, PointsCallback onUserPointsChanged,
                           bool preloadOffers);
    static void LoadOffers();
    static void TrackInstall();
    // The offers as the game's lists show them.
    static Corvask::OfferList OfferRecords();

private:
    // The wall's reply as the feed worker read it; without offers when it held no list of them.
    struct Wall {
        bool hasOffers = false;
        std::vector<Offer> offers;
        std::vector<PayOffer> payOffers;
        std::vector<DirectOffer> directOffers;
    };

    static Routine FetchOffers(std::string url);
    static Wall ReadWall(const std::string& body);
    static void HandleOffers(Wall& wall);
    static void HandleLoadFailed();
    static void HandleInstallTracked(const Requests::Reply& reply);
    static void HandleInstallFailed();

    static inline PerRun<std::string> appCode, userID;
    static inline PerRun<PointsCallback> pointsChangedCallback;
    // The load and the install report count together.
    static inline PerRun<int> connectionAttempts;
};
