/*
 * Passes messages on to the engine's log in debug builds and in the editor, and drops them
 * elsewhere.
 */
#include "core/DebugController.h"

#include "engine/base/Log.h"
#include "engine/base/Strings.h"
#include "engine/data/Encoding.h"
#include "engine/scene/Application.h"

namespace Tallowfen {

bool DebugController::IsDebugOutput() {
    return Application::IsDebugBuild() || Application::IsEditor();
}

void DebugController::Log(std::string_view message) {
    // Inside the class a plain Log means this method, so the engine's has to be named in full.
    if (IsDebugOutput()) engine::Log::Info(message);
}

void DebugController::LogWarning(std::string_view message) {
    if (IsDebugOutput()) engine::Log::Warning(message);
}

void DebugController::LogError(std::string_view message) {
    if (IsDebugOutput()) engine::Log::Error(message);
}

std::string DebugController::Mask(std::string_view secret) {
    return secret.empty() ? "" : "***";
}

std::string DebugController::MaskIn(std::string text, std::string_view secret) {
    // An empty secret has nothing to mask, and as a search text it would have no sensible match.
    if (secret.empty()) return text;
    for (const std::string& form : {std::string(secret), Base64Encode(secret), UrlEscape(secret)})
        text = Replace(text, form, Mask(secret));
    return text;
}

}
