#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

inline namespace engine {

// The folder beside the program's own that holds assets/, fonts/ and sounds/.
const std::filesystem::path& ShareFolder();

std::optional<std::string> ReadFile(const std::filesystem::path& file);
// Makes the folder if need be. A reader sees the old bytes or the new ones, never a part. What it writes is for the
// owner's eyes alone, as are the folders it makes.
bool WriteFile(const std::filesystem::path& file, std::string_view bytes);

}
