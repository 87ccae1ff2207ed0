#pragma once

#include <string>
#include <vector>

// Everything that is wrong with the looks of the shown interface and that can be told without eyes, a line for each.
std::vector<std::string> FindBlemishes();
