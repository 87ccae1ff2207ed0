#pragma once

#include "engine/Forward.h"

namespace platform {
class DesktopSignIn;
}

namespace scene {

Node& BuildActivateNotifications(Node& canvas);
Node& BuildGoogleLogin(Node& canvas);

// What the stand-ins show. Both start hidden.
Node& BuildAccountChooser(Node& standIns, platform::DesktopSignIn& signIn);
Node& BuildSampleBanner(Node& standIns);

}
