#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// One line that says what to do, whenever the tutorial waits on the main screen with an arrow and no dialog.
class UITutorialHint : public Component {
public:
    Node* hintObjects = nullptr;
    Text* hintText = nullptr;

private:
    void Update() override;
};

}
