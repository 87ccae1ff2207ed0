#pragma once

#include <string>
#include <string_view>

namespace Tallowfen {

// The game's log. A release build writes nothing through it.
class DebugController {
public:
    static bool IsDebugOutput();

    static void Log(std::string_view message);
    static void LogWarning(std::string_view message);
    static void LogError(std::string_view message);

    // What the log shows in place of a secret: only whether there is one.
    static std::string Mask(std::string_view secret);
    // The text with the secret masked in every form in which the game sends it: as written, in Base64 and
    // percent-escaped, as a reply may echo any of them.
    static std::string MaskIn(std::string text, std::string_view secret);
};

}
