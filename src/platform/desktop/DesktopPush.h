#pragma once

#include <vector>

#include "engine/scene/Singleton.h"
#include "platform/Push.h"

namespace platform {

// Records the tags and allows every registration. No push arrives unless a script opens one.
class DesktopPush : public Singleton<DesktopPush>, public Push {
public:
    // Empty plays a player who has refused.
    std::string token = "desktop-push-token";

    // One that is opened before the game runs is what started it, and is held until then.
    void Open(Json additionalData);

    void Initialize(Config started) override;
    void RegisterForPushNotifications() override;
    void RequestIds(IdsHandler handler) override;
    void SendTag(const std::string& key, const std::string& value) override;
    void DeleteTag(const std::string& key) override;

private:
    Config config;
    std::vector<Json> held;
};

}
