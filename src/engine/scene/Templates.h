#pragma once

#include <string>

#include "engine/scene/Node.h"

inline namespace engine {

// The templates that behaviour asks for by path. The scene registers them.
class Templates {
public:
    static void Register(const std::string& path, Template build);
    // A missing one is logged and gives a template that builds nothing.
    static Template Load(const std::string& path);
};

}
