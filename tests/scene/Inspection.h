#pragma once

#include <string>
#include <vector>

// Everything that is wrong with the looks of the shown interface and that can be told without eyes, a line for each.
std::vector<std::string> FindBlemishes();

// Whether something that stops touches lies over the middle of the shown control of that name, or there is none.
bool IsCovered(const std::string& target);
