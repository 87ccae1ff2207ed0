/*
 * Passes the player's answer on to LocalNotificationController and returns to the main screen
 * either way.
 */
#include "integrations/notifications/UIActivateNotifications.h"

#include "engine/ui/Toggle.h"
#include "integrations/notifications/LocalNotificationController.h"
#include "ui/UIController.h"

namespace Tallowfen::UI {

void UIActivateNotifications::ActionAskForPermission() {
    LocalNotificationController::AskForNativePermission();
    ActionClose();
}

void UIActivateNotifications::ActionAskLater() {
    // Only this answer stores the time from which the day until the next question counts.
    LocalNotificationController::UpdateLastSeenNotificationDialog(!toggleAskAgain || toggleAskAgain->IsOn());
    ActionClose();
}

void UIActivateNotifications::ActionClose() {
    UIController::Instance->OpenScreen(GameScreen::MainScreen);
}

}
