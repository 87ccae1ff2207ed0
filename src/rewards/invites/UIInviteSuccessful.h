#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// Tells an inviter how many friends have joined.
class UIInviteSuccessful : public Component {
public:
    Text* textDescription = nullptr;

    void Init(int numberOfSuccessfulInvites);
    void ActionClose();
};

}
