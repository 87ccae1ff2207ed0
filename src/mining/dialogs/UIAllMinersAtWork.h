#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Says that the largest crew is at work, and that only better pickaxes bring more gold now.
class UIAllMinersAtWork : public Component {
public:
    void ActionOnOk();
    void ActionOnClose();
};

}
