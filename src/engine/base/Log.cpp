#include "engine/base/Log.h"

#include <cstdio>
#include <string>

inline namespace engine {
namespace {

bool isQuiet = false;

void Write(Log::Level level, const char* prefix, std::string_view message) {
    Log::OnMessage.Raise(level, message);
    if (isQuiet) return;
    std::string line = prefix + std::string(message);
    // Messages quote replies and feeds, which must not be able to steer the terminal or forge a line.
    for (char& c : line)
        if (static_cast<unsigned char>(c) < ' ') c = ' ';
    std::fprintf(stderr, "%s\n", line.c_str());
}

}

void Log::Info(std::string_view message) {
    Write(Level::Info, "", message);
}

void Log::Warning(std::string_view message) {
    Write(Level::Warning, "warning: ", message);
}

void Log::Error(std::string_view message) {
    Write(Level::Error, "error: ", message);
}

void Log::SetQuiet(bool quiet) {
    isQuiet = quiet;
}

}
