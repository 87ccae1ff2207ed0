/*
 * Serves native ads made from settings and localized texts, and writes the calls to the call log.
 * Create passes the component itself to each SampleAd as its timer, so a Load started on an ad
 * answers later through that component's Invoke. The component therefore has to outlive the ads it
 * hands out.
 */
#include "platform/desktop/DesktopNativeAds.h"

#include "engine/ui/Button.h"
#include "platform/Device.h"
#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

constexpr const char* Name = "NativeAds";

class SampleAd : public NativeAd, public Object {
public:
    SampleAd(Component& timer, std::string placementId) : timer(timer), placementId(std::move(placementId)) {}

    void RegisterView(Node& /*view*/, const std::vector<Button*>& clickable) override {
        // Registering again replaces the earlier buttons, so the list holds subscriptions for the
        // latest call alone.
        clicks.clear();
        for (Button* button : clickable) {
            clicks.push_back(button->OnClick.Subscribe([] { Device::Get().OpenUrl(Settings::Get("SampleAdUrl")); }));
        }
    }

    void Load(std::function<void()> onLoaded, std::function<void(const std::string& error)> onFailed) override {
        CallLog::Record(Name, "Load", Json::Object({{"placementId", placementId}}));
        // The answer runs later, when the ad may be gone or disposed: the handle covers the first
        // case and `live` the second. In both, neither callback is called.
        const auto answer = [ad = Handle(*this), onLoaded, onFailed] {
            if (!ad || !ad->live) return;
            if (ad->placementId.empty() || !Device::Get().IsNetworkReachable()) return onFailed("No fill");
            const std::string picture = Settings::Get("SampleAdPictureUrl");
            // Filled before onLoaded, so that the callback can already read GetContent.
            ad->content = {Localization::Get("StandIn.NativeAd.Title"),
                           Localization::Get("StandIn.NativeAd.CallToAction"), picture, picture};
            onLoaded();
        };
        timer.Invoke(answer, 0);
    }

    const Content& GetContent() const override { return content; }
    void LogImpression() override { CallLog::Record(Name, "LogImpression"); }
    bool IsLive() const override { return live; }

    void Dispose() override {
        CallLog::Record(Name, "Dispose");
        live = false;
        clicks.clear();
    }

private:
    Component& timer;
    std::string placementId;
    Content content;
    std::vector<Subscription> clicks;
    bool live = true;
};

}

void DesktopNativeAds::AddTestDevice(const std::string& /*deviceHash*/) {
    CallLog::Record(Name, "AddTestDevice");
}

std::shared_ptr<NativeAd> DesktopNativeAds::Create(const std::string& placementId) {
    return std::make_shared<SampleAd>(*this, placementId);
}

}
