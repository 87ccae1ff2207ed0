#pragma once

#include <functional>

#include "engine/scene/Runtime.h"

namespace CLI {
class App;
}

// Reads the command line that the game and its tools share; `addMore` adds a program's own options. Asked for help,
// it prints that and gives none. Throws std::runtime_error with one line that says what is wrong.
std::optional<RuntimeOptions> ReadOptions(int argc, char** argv, const char* description,
                                          const std::function<void(CLI::App&)>& addMore = {});

// Runs a program's main function, and turns an error into one line and a failing exit code.
int RunProgram(const char* name, const std::function<void()>& program);
