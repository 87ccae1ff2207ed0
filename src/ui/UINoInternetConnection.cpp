/*
 * Hides the panel through the controller, because hiding it there also starts the watchdog.
 */
#include "ui/UINoInternetConnection.h"

#include "ui/UIController.h"

namespace Tallowfen::UI {

void UINoInternetConnection::ActionReconnect() {
    UIController::Instance->ShowNoInternetConnection(false);
}

}
