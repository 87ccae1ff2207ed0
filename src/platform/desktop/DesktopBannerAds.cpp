/*
 * Plays the banner by switching a scene node on and off, active only while the banner is both
 * loaded and shown. Banners made by one DesktopBannerAds share its node, so the latest call on any
 * of them decides what is seen.
 */
#include "platform/desktop/DesktopBannerAds.h"

#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

constexpr const char* Name = "BannerAds";

class SampleBanner : public BannerView {
public:
    explicit SampleBanner(Node& node) : sample(node) {}

    void Load(const std::vector<std::string>& keywords) override {
        CallLog::Record(Name, "Load", Json::Object({{"keywords", ToJson(keywords)}}));
        loaded = true;
        // A Hide before loading still holds here.
        sample.SetActive(shown);
    }
    void Show() override { SetShown(true); }
    void Hide() override { SetShown(false); }

private:
    void SetShown(bool show) {
        CallLog::Record(Name, show ? "Show" : "Hide");
        shown = show;
        sample.SetActive(loaded && shown);
    }

    Node& sample;
    // Shown from the outset, so Load alone brings the banner up.
    bool loaded = false, shown = true;
};

}

std::unique_ptr<BannerView> DesktopBannerAds::CreateBottomBanner(const std::string& adUnitId, Vec2 size) {
    CallLog::Record(Name, "CreateBottomBanner", Json::Object({{"adUnitId", adUnitId}, {"size", ToJson(size)}}));
    // The node must be set by now and must outlive the banner, which keeps a reference.
    return std::make_unique<SampleBanner>(*sample);
}

}
