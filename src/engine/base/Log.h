#pragma once

#include <string_view>

#include "engine/base/Event.h"

inline namespace engine {

// The log of every build, written to standard error.
class Log {
public:
    enum class Level { Info, Warning, Error };
    static inline Event<void(Level level, std::string_view message)> OnMessage;

    static void Info(std::string_view message);
    static void Warning(std::string_view message);
    static void Error(std::string_view message);

    // A quiet log still raises OnMessage.
    static void SetQuiet(bool quiet);
};

}
