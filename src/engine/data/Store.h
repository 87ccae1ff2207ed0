#pragma once

#include <filesystem>
#include <string>
#include <string_view>

#include "engine/base/Event.h"
#include "engine/data/Json.h"

inline namespace engine {

// The stored key-value settings. A frame's writes reach the file together, so a killed process leaves a whole state.
// A key that holds a value of another kind reads as the fallback. Flags are the numbers 0 and 1.
class Store {
public:
    static int GetInt(std::string_view key, int fallback = 0);
    static bool GetBool(std::string_view key, bool fallback = false);
    static std::string GetString(std::string_view key, std::string_view fallback = {});
    // The stored text read as JSON; missing when there is none or it is damaged.
    static Json GetJson(std::string_view key);

    static void SetInt(std::string_view key, int value);
    static void SetBool(std::string_view key, bool value);
    static void SetString(std::string_view key, std::string value);
    static void SetJson(std::string_view key, const Json& value);

    static bool HasKey(std::string_view key);
    static void DeleteKey(std::string_view key);
    static void DeleteAll();
    // Every key with its value.
    static Json All();

    // Throws when the file cannot be written. One that cannot be read is set aside, and the store starts empty.
    static void Open(const std::filesystem::path& file);
    // The runtime calls this at the end of every frame, on pause and on quit.
    static void Commit();
    // Raised as a commit begins, so that a record kept in memory can join the frame that changed it.
    static inline Event<void()> OnCommitting;
};

}
