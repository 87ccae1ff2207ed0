/*
 * Asks the device once about three packages and keeps the answers, which ShareController checks
 * before it sends an invite.
 */
#include "rewards/invites/AppPackageController.h"

#include "platform/Device.h"

namespace Tallowfen {

void AppPackageController::OnStart() {
    const platform::Device& device = platform::Device::Get();
    IsFacebookInstalled = device.IsAppInstalled(FacebookPackage);
    IsFacebookMessengerInstalled = device.IsAppInstalled(FacebookMessengerPackage);
    IsWhatsAppInstalled = device.IsAppInstalled(WhatsAppPackage);
}

}
