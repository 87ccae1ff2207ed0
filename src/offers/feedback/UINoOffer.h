#pragma once

#include "ui/UIController.h"

namespace Tallowfen::UI {

// Says that no ad could be loaded.
class UINoOffer : public Component {
public:
    void ActionClose() { UIController::Instance->ShowNoOffer(false); }
};

}
