#include "offers/providers/SuperRewards.h"

#include "core/server/ServerCommunicationController.h"
#include "engine/data/FeedWorker.h"
#include "offers/OfferLink.h"
#include "offers/providers/FeedText.h"
#include "platform/Device.h"

using Corvask::AppOfTheDayData;
using Tallowfen::QueryValue;

namespace {

constexpr const char* version = "1.0.1";
constexpr const char* click_source = "45";
constexpr int maxConnectionAttempts = 3;
constexpr const char* superRewardsInstallPref = "Super_Rewards_Install_Tracked";
// The install report names no real place.
constexpr const char *ReportedCountry = "US", *ReportedAddress = "0.0.0.0";

void LogFailure(const std::string& message, bool triesAgain) {
    Log::Error(message + (triesAgain ? " Trying again." : ""));
}

std::string ExternalAddress() {
    const auto* backEnd = Tallowfen::ServerCommunicationController::Instance;
    return backEnd && !backEnd->ExternalIP.empty() ? backEnd->ExternalIP : platform::Device::Get().NetworkAddress();
}

Json InstallReport(const std::string& appCode, const std::string& userID) {
    const auto& device = platform::Device::Get();
    const std::string system = device.OperatingSystem();
    const std::size_t blank = system.rfind(' ');
    const Json deviceRecord = Json::Object({
        {"os", system.substr(0, blank)},
        {"model", "sdk"},
        {"device_id", device.UniqueIdentifier()},
        {"type", "native"},
        {"alt_id", ""},
        {"sim_serial", ""},
        {"cc", ReportedCountry},
        {"h", appCode},
        {"os_version", blank == std::string::npos ? "" : system.substr(blank + 1)},
        {"ip", ReportedAddress},
        {"version", version},
    });
    const Json parameters = Json::Object({
        {"device", deviceRecord},
        {"h", appCode},
        {"check_points", Json::Object({{"uid", userID}})},
        {"geo", Json::Object({{"cc", ReportedCountry}, {"ip", ReportedAddress}})},
        {"cs", click_source},
    });
    return Json::Object({{"method", "install"}, {"response_type", "json"}, {"params", parameters}});
}

template <class Kind>
void AddIfWhole(std::vector<Kind>& list, const XmlElement& element) {
    if (list.size() >= Corvask::MaxOffersPerFeed) return;
    if (auto offer = Kind::Read(element)) list.push_back(std::move(*offer));
}

}

void SuperRewards::Initialize(const std::string& code, const std::string& user, PointsCallback onUserPointsChanged,
                              bool preloadOffers) {
    if (code.empty()) return Log::Error("[SuperRewards] An App Code must be supplied.");
    if (user.empty()) return Log::Error("[SuperRewards] A non-empty user ID must be supplied.");
    if (!onUserPointsChanged)
        return Log::Error("[SuperRewards] A callback method for onUserPointsChanged must be supplied.");
    *appCode = code;
    *userID = user;
    *pointsChangedCallback = std::move(onUserPointsChanged);

    if (preloadOffers && *status == OfferWallStatus::NotLoaded) LoadOffers();
    if (Store::GetInt(superRewardsInstallPref) == 0) TrackInstall();
}

void SuperRewards::LoadOffers() {
    *status = OfferWallStatus::Loading;
    // The wall is asked for the offers of one fixed Android phone, whatever the device is.
    const std::string url = fmt::format(
        "{}/super/offers?h={}&uid={}&xml=1&ip={}&v=3&cs={}&channel=mobile&sdkv={}&hdpay=0&n_offers=1000&os=android"
        "&appStore=unknown&osVersion=4.0&model=Samsung|Galaxy%20A7|a7ltektt|SM-A700K&lang={}",
        Settings::Get("SuperRewardsOffersUrl"), QueryValue(*appCode), QueryValue(*userID),
        QueryValue(ExternalAddress()), click_source, version, QueryValue(Localization::LanguageCode()));
    ++*connectionAttempts;
    Requests::Run(FetchOffers(url));
}

// A request as Requests makes them, whose reply is read on the feed worker: it may be large, and each offer's texts
// are cleaned as they are read.
Routine SuperRewards::FetchOffers(std::string url) {
    const HttpCall call = Http::Send({.method = "GET", .url = url});
    co_await call.Finished();
    const HttpResponse& response = call.Response();
    if (*debug) Log::Info("[SuperRewards] Request: " + response.body);
    if (response.IsError()) {
        const std::string error = response.IsNetworkError() ? response.error : fmt::format("HTTP {}", response.status);
        Log::Error("[SuperRewards] Error making request: " + error);
        HandleLoadFailed();
        co_return;
    }
    std::function<Wall()> read = [body = call.TakeBody()] { return ReadWall(body); };
    std::optional<Wall> wall;
    Routine reading = FeedWorker::Read(std::move(read), &wall);
    co_await reading;
    if (wall) HandleOffers(*wall);
}

SuperRewards::Wall SuperRewards::ReadWall(const std::string& body) {
    Wall wall;
    const auto document = XmlElement::Parse(body);
    const XmlElement* list = document ? document->Child("offers") : nullptr;
    if (!list) return wall;
    wall.hasOffers = true;
    for (const XmlElement& element : list->children) {
        const XmlElement* image = element.Child("image");
        image && !image->text.empty() ? AddIfWhole(wall.offers, element) : AddIfWhole(wall.payOffers, element);
    }
    const XmlElement* directPay = document->Child("directpay");
    if (const XmlElement* providers = directPay ? directPay->Child("providers") : nullptr)
        for (const XmlElement& element : providers->children) AddIfWhole(wall.directOffers, element);
    return wall;
}

void SuperRewards::HandleOffers(Wall& wall) {
    *connectionAttempts = 0;
    *status = wall.hasOffers ? OfferWallStatus::Loaded : OfferWallStatus::CannotLoad;
    if (!wall.hasOffers) return;
    *offers = std::move(wall.offers);
    *payOffers = std::move(wall.payOffers);
    *directOffers = std::move(wall.directOffers);
}

void SuperRewards::HandleLoadFailed() {
    const bool triesAgain = *connectionAttempts < maxConnectionAttempts;
    if (triesAgain)
        LoadOffers();
    else
        *status = OfferWallStatus::CannotLoad;
    LogFailure("[SuperRewards] Unable to load offer wall.", triesAgain);
}

void SuperRewards::TrackInstall() {
    HttpForm form;
    form.Add("h", *appCode).Add("uid", *userID).Add("xml", "1").Add("v", "3");
    form.Add("cc", ReportedCountry).Add("ip", ReportedAddress).Add("json", InstallReport(*appCode, *userID).Print());
    const std::string url = Settings::Get("SuperRewardsInstallUrl") + "/mobile/rpc";
    Requests::Run(Requests::MakeRequestRoutine(url, form, HandleInstallTracked, HandleInstallFailed));
}

void SuperRewards::HandleInstallTracked(const Requests::Reply&) {
    Store::SetInt(superRewardsInstallPref, 1);
    *connectionAttempts = 0;
    Log::Info("[SuperRewards] Install successfully tracked.");
}

void SuperRewards::HandleInstallFailed() {
    const bool triesAgain = *connectionAttempts < maxConnectionAttempts;
    if (triesAgain) {
        ++*connectionAttempts;
        TrackInstall();
    }
    LogFailure("[SuperRewards] Unable to track install.", triesAgain);
}

Corvask::OfferList SuperRewards::OfferRecords() {
    Corvask::OfferList records;
    for (const Offer& offer : *offers) {
        const int coins = Saturate(offer.payout);
        records.push_back(std::make_shared<AppOfTheDayData>(
            Tallowfen::PreOfferwallType::SuperRewards, offer.name, offer.url, offer.iconUrl, "0", "0", true,
            AppOfTheDayData::CoinReward, coins, offer.requirements, coins));
    }
    return records;
}
