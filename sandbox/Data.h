#pragma once

#include <string_view>

namespace sandbox {

// The texts of the files in data/. In both, "{base}" stands for the sandbox's address, with its closing slash.
extern const std::string_view configurationFile;
extern const std::string_view settingsFile;

}
