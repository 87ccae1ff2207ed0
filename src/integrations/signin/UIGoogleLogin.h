#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Offers the sign-in. As a step of the tutorial, either answer moves the tutorial on.
class UIGoogleLogin : public Component {
public:
    void ActionLogin();
    void ActionCancel();
};

}
