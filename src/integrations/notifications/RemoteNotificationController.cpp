/*
 * Turns the switch for pushes into a registration and keeps the resulting token in the store under
 * one key.
 */
#include "integrations/notifications/RemoteNotificationController.h"

#include "integrations/notifications/OneSignalController.h"

namespace Tallowfen {
namespace {

constexpr const char* StoreKey = "RemoteNotificationData";

}

void RemoteNotificationController::ChangedNotificationSettings(bool isNotificationActive) {
    if (isNotificationActive) Activate();
}

void RemoteNotificationController::Activate() {
    OneSignalController::Instance->RegisterForPushNotifications();
}

Json RemoteNotificationController::SaveValues() {
    Json values = Json::Object({{"pushToken", PushToken}});
    Store::SetJson(StoreKey, values);
    return values;
}

void RemoteNotificationController::LoadValues(const Json& json) {
    // A value handed in wins over the store. If neither exists, the token stays as it is.
    const Json values = json.Exists() ? json : Store::GetJson(StoreKey);
    if (values.Exists()) PushToken = values.String("pushToken");
}

}
