#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

#include "engine/data/Json.h"

inline namespace engine {

// The addresses, ids and keys of a deployment: one flat JSON object of texts, numbers and lists of texts.
class Settings {
public:
    // A missing key is empty.
    static std::string Get(std::string_view key);
    static std::vector<std::string> GetList(std::string_view key);
    static double GetNumber(std::string_view key, double fallback);

    // Throws an error that names the file and the key.
    static Json Read(const std::filesystem::path& file);
    static void Use(Json settings);
};

}
