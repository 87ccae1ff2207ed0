#pragma once

#include <functional>

#include "platform/Service.h"

namespace platform {

// The social network, which only learns that the app is in use.
class Social : public Service<Social> {
public:
    virtual bool IsInitialized() const = 0;
    // The handler is called whether or not it worked.
    virtual void Initialize(std::function<void()> onComplete) = 0;
    virtual void ActivateApp() = 0;
};

}
