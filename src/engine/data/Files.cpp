/*
 * Locates the shared folder from the program's own path, and reads and writes whole files, writing
 * through a temporary file.
 */
#include "engine/data/Files.h"

#include <fstream>
#include <sstream>

inline namespace engine {

namespace fs = std::filesystem;

const fs::path& ShareFolder() {
    // Worked out once, on the first call: /opt/game/bin/app gives /opt/game/share.
    static const fs::path folder = fs::read_symlink("/proc/self/exe").parent_path().parent_path() / "share";
    return folder;
}

std::optional<std::string> ReadFile(const fs::path& file) {
    std::error_code error;
    std::ifstream stream(file, std::ios::binary);
    // Linux lets a directory be opened for reading, so a good stream alone does not prove a file.
    if (!stream || fs::is_directory(file, error)) return std::nullopt;
    std::ostringstream bytes;
    bytes << stream.rdbuf();
    return std::move(bytes).str();
}

bool WriteFile(const fs::path& file, std::string_view bytes) {
    std::error_code error;
    if (fs::create_directories(file.parent_path(), error))
        fs::permissions(file.parent_path(), fs::perms::owner_all, error);
    const fs::path unfinished = file.string() + ".tmp";
    std::ofstream stream(unfinished, std::ios::binary);
    // Before the first byte is in it.
    fs::permissions(unfinished, fs::perms::owner_read | fs::perms::owner_write, error);
    stream << bytes;
    stream.close();
    // A failed write or close returns before the rename, leaving the old file in place.
    if (!stream) return false;
    fs::rename(unfinished, file, error);
    return !error;
}

}
