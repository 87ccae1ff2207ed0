#pragma once

#include <string>

#include "engine/base/Event.h"
#include "platform/Service.h"

namespace platform {

// An offer wall that says in a later frame whether it could be set up.
class SupersonicSdk : public Service<SupersonicSdk> {
public:
    static inline Event<void()> OnOfferwallInitSuccess;
    static inline Event<void(const std::string& error)> OnOfferwallInitFail;

    virtual void Start() = 0;
    virtual void InitOfferwall(const std::string& appKey, const std::string& userId) = 0;
    virtual void ShowOfferwall(const std::string& placement) = 0;
};

}
