/*
 * Answers questions about the phone with fixed, derived or stored values, and records what the
 * game asks of it. StartIntent ends in OpenUrl or SetClipboard, which make records of their own,
 * so an accepted intent leaves two. The browser, mail program and system clipboard are touched
 * only when reachesDesktop is set.
 */
#include "platform/desktop/DesktopDevice.h"

#include <SDL.h>

#include "engine/data/Encoding.h"
#include "engine/data/Files.h"
#include "platform/desktop/CallLog.h"

namespace platform {
namespace {

constexpr const char* SendAction = "android.intent.action.SEND";

// An id that belongs to the device rather than to the save, and so outlives a wipe.
std::string LastingId(const char* name) {
    const auto file = Application::DataFolder() / "device" / name;
    // Without a data folder nothing is kept, and every call yields a new id. An empty file counts
    // as missing.
    const auto kept = Application::DataFolder().empty() ? std::nullopt : ReadFile(file);
    if (kept && !kept->empty()) return *kept;
    std::string id = NewGuid();
    if (!Application::DataFolder().empty()) WriteFile(file, id);
    return id;
}

}

bool DesktopDevice::RequestAdvertisingId(AdvertisingIdHandler handler) {
    CallLog::Record("Device", "RequestAdvertisingId");
    // Put off even with no delay, because callers expect the answer in a later frame. The handler
    // is moved into the closure to outlive this call.
    Invoke([handler = std::move(handler)] { handler(LastingId("advertising-id"), true); }, 0);
    return true;
}

std::string DesktopDevice::UniqueIdentifier() const {
    return Replace(LastingId("unique-id"), "-", "");
}

std::string DesktopDevice::OperatingSystem() const {
    if (Application::Platform() == RuntimePlatform::Ios) return "iOS 12.3";
    return fmt::format("Android OS 9 / API-{}", ApiLevel());
}

int DesktopDevice::ApiLevel() const {
    // API level 28 is Android 9, which OperatingSystem reports, so the two must change together.
    return Application::Platform() == RuntimePlatform::Android ? 28 : 0;
}

// As if the screen were a phone's or, when it is nearly square, a tablet's.
float DesktopDevice::ScreenDpi() const {
    const Vec2 screen = Application::ScreenSize();
    // Diagonal pixels over diagonal inches. A screen of 1080 by 1920 has a ratio of 1.78 and gives
    // about 401; one of 1536 by 2048 has 1.33 and gives about 264. The ratio is height over width,
    // so it assumes a portrait screen.
    return glm::length(screen) / (screen.y / screen.x < 1.5f ? 9.7f : 5.5f);
}

void DesktopDevice::OpenUrl(const std::string& url) {
    CallLog::Record("Device", "OpenUrl", Json::Object({{"url", url}}));
    // The address is one argument to the system's opener and never meets a shell. A computer has no app for the
    // other schemes.
    if (reachesDesktop && (IsWebAddress(url) || UrlScheme(url) == "mailto")) SDL_OpenURL(url.c_str());
    // Raised even when nothing reached the desktop, so that scripts can still answer.
    OnUrlOpened.Raise(url);
}

bool DesktopDevice::StartIntent(const Intent& intent) {
    CallLog::Record("Device", "StartIntent",
                    Json::Object({{"action", intent.action},
                                  {"uri", intent.uri},
                                  {"mimeType", intent.mimeType},
                                  {"package", intent.package},
                                  {"extras", intent.extras},
                                  {"chooserTitle", intent.chooserTitle}}));
    // An intent that names no package skips this check and is always accepted.
    if (!intent.package.empty() && !IsAppInstalled(intent.package)) return false;
    const std::string text = intent.extras.String("android.intent.extra.TEXT");
    if (intent.action != SendAction) {
        OpenUrl(intent.uri);
    } else if (const Json& recipient = intent.extras["android.intent.extra.EMAIL"].At(0); recipient.Exists()) {
        // Only the first recipient is used. The texts are escaped because a bare & in the subject
        // would end it early.
        OpenUrl(fmt::format("mailto:{}?subject={}&body={}", UrlEscape(recipient.AsString(), "@"),
                            UrlEscape(intent.extras.String("android.intent.extra.SUBJECT")), UrlEscape(text)));
    } else {
        SetClipboard(intent.chooserTitle, text);
    }
    return true;
}

std::string DesktopDevice::Clipboard() const {
    if (!reachesDesktop) return clipboard;
    // SDL allocates the text, and it has to be released with SDL_free.
    const std::unique_ptr<char, void (*)(void*)> text(SDL_GetClipboardText(), SDL_free);
    return text ? text.get() : "";
}

void DesktopDevice::SetClipboard(const std::string& label, const std::string& text) {
    CallLog::Record("Device", "SetClipboard", Json::Object({{"label", label}, {"text", text}}));
    // Kept in either case, since Clipboard reads this copy when the desktop is out of reach.
    clipboard = text;
    if (reachesDesktop) SDL_SetClipboardText(text.c_str());
}

}
