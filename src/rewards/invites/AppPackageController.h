#pragma once

#include "engine/Engine.h"

namespace Tallowfen {

// Which of the apps that we share through are installed. It looks once, on its first frame.
class AppPackageController : public Singleton<AppPackageController> {
public:
    static constexpr const char* FacebookPackage = "com.facebook.katana";
    static constexpr const char* FacebookMessengerPackage = "com.facebook.orca";
    static constexpr const char* WhatsAppPackage = "com.whatsapp";

    bool IsFacebookInstalled = false;
    bool IsFacebookMessengerInstalled = false;
    bool IsWhatsAppInstalled = false;

private:
    void OnStart() override;
};

}
