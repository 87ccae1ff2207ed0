#pragma once

#include <set>

#include "platform/FyberSdk.h"
#include "platform/desktop/networks/SampleNetwork.h"

namespace platform {

// Serves the sample video, interstitial and wall. A video that was watched to its end is reported to the back end.
class DesktopFyber : public Singleton<DesktopFyber, SampleNetwork>, public FyberSdk {
public:
    // For a test in which one format has no ads while the others do.
    std::set<AdFormat> soldOut;

    DesktopFyber() : Singleton("Fyber") {}

    void Start(const std::string& appId, const std::string& userId, const std::string& securityToken) override;
    void ReportInstall(const std::string& appId) override;
    void RequestAd(const Request& request) override;
    void Show(Ad ad) override;

private:
    void AnswerRequest(const Request& request);
    static Routine AnnounceStart(Ad ad);
    void EndVideo(const Request& request, bool playedToEnd) const;

    // What the newest ad of each format was requested with, until it is shown.
    std::map<int, Request> loaded;
    int lastAdId = 0;
};

}
