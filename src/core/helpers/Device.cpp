#include "platform/Device.h"

#include "core/Balancing.h"
#include "core/Helpers.h"
#include "core/TrackedBundleVersion.h"
#include "engine/data/Encoding.h"

namespace Tallowfen {

std::string Helpers::GetUniqueID() {
    constexpr const char* Key = "MaskedUdidHash";

    if (Store::GetString(Key).empty()) Store::SetString(Key, NewGuid());
    return Store::GetString(Key);
}

bool Helpers::IsIosDevice() {
    return Application::Platform() == RuntimePlatform::Ios ||
           (Application::IsEditor() && Balancing::Instance && Balancing::Instance->EditorIsIosDevice);
}

std::string Helpers::GetDeviceType() {
    switch (Application::Platform()) {
        case RuntimePlatform::Android: return "android";
        case RuntimePlatform::Ios: return "ios";
        default: return "unknown";
    }
}

bool Helpers::IsTablet() {
    constexpr float SmallestTabletInches = 6;

    const float dpi = platform::Device::Get().ScreenDpi();
    return dpi > 0 && glm::length(Application::ScreenSize()) / dpi >= SmallestTabletInches;
}

bool Helpers::IsWidescreen() {
    return GetScreenAspect() > 1.51f;
}

float Helpers::GetScreenAspect() {
    return Application::ScreenSize().x / Application::ScreenSize().y;
}

Vec2 Helpers::AdjustPositionToScreenScale(Vec2 position) {
    return position / Application::ScreenSize() * Vec2(800, IsWidescreen() ? 480 : 600);
}

std::string Helpers::GetBundleVersion() {
    return TrackedBundleVersion::Current().version;
}

std::string Helpers::GetBundleVersionCode() {
    if (Application::Platform() != RuntimePlatform::Android) return {};
    return std::to_string(TrackedBundleVersion::CurrentAndroidBundleVersionCode);
}

void Helpers::CopyStringToClipboard(const std::string& copyString) {
    platform::Device::Get().SetClipboard("simple text", copyString);
}

}
