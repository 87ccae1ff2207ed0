#include "core/DebugController.h"

#include "engine/base/Log.h"
#include "engine/scene/Application.h"

namespace Tallowfen {

bool DebugController::IsDebugOutput() {
    return Application::IsDebugBuild() || Application::IsEditor();
}

void DebugController::Log(std::string_view message) {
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

}
