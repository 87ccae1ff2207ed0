/*
 * Keeps a per-run map from path to template, where registering a path again replaces the earlier
 * template and Load returns a copy.
 */
#include "engine/scene/Templates.h"

#include <map>

#include "engine/base/Log.h"
#include "engine/base/PerRun.h"

inline namespace engine {
namespace {

PerRun<std::map<std::string, Template>> templates;

}

void Templates::Register(const std::string& path, Template build) {
    (*templates)[path] = std::move(build);
}

Template Templates::Load(const std::string& path) {
    if (templates->contains(path)) return templates->at(path);
    Log::Warning("No template '" + path + "'");
    return [](Node&) {};
}

}
