#include "ui/UIForceUpdate.h"

#include "platform/Device.h"

void UIForceUpdate::ActionOpenStore() {
    platform::Device::Get().OpenUrl(Settings::Get("ForceUpdateUrl"));
}
