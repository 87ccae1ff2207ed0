#pragma once

#include <string>

#include "engine/base/Event.h"
#include "engine/data/Json.h"

namespace platform {

// Every stand-in reports here what the game asked of it, which is how scripts and tests see it. Secrets stay out.
class CallLog {
public:
    static inline Event<void(const std::string& service, const std::string& call, const Json& args)> OnCall;

    static void Record(const std::string& service, const std::string& call, const Json& args = Json::Object()) {
        OnCall.Raise(service, call, args);
    }
};

}
