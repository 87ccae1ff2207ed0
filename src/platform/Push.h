#pragma once

#include <functional>
#include <string>

#include "engine/data/Json.h"
#include "platform/Service.h"

namespace platform {

// The push-notification service, with the tags by which it groups players.
class Push : public Service<Push> {
public:
    struct Config {
        std::string appId;
        Json settings;
        // The player has opened a push. Its additional data is missing when it had none.
        std::function<void(const Json& additionalData)> onNotificationOpened;
    };
    // The token is empty while the player has not allowed pushes.
    using IdsHandler = std::function<void(const std::string& userId, const std::string& pushToken)>;

    virtual void Initialize(Config config) = 0;
    virtual void RegisterForPushNotifications() = 0;
    virtual void RequestIds(IdsHandler handler) = 0;

    virtual void SendTag(const std::string& key, const std::string& value) = 0;
    virtual void DeleteTag(const std::string& key) = 0;
};

}
