#pragma once

#include <string>

namespace Tallowfen {

// One notice to schedule. Its texts are already localised.
struct LocalNotificiation {
    std::string Title;
    std::string Message;
    int SecondsFromNow = 0;
};

}
