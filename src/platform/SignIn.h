#pragma once

#include <functional>
#include <string>

#include "platform/Service.h"

namespace platform {

// Signing in with one of the device's Google accounts.
class SignIn : public Service<SignIn> {
public:
    struct Result {
        bool success = false;
        std::string statusName;
        std::string email;
        std::string errorMessage;
    };
    using ResultHandler = std::function<void(const Result& result)>;

    virtual bool AreServicesAvailable() const = 0;
    virtual void MakeServicesAvailable(std::function<void(bool success)> handler) = 0;

    // The standard sign-in for games, with the e-mail requested. It may show the account chooser.
    virtual void Start(ResultHandler handler) = 0;
    virtual bool HasLastSignedInAccount() const = 0;
};

}
