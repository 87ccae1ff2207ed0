#pragma once

#include "engine/Engine.h"

namespace Tallowfen::UI {

// The badge of the best pickaxe owned. The standard one has none.
class UIPickaxe : public Component {
public:
    Image* imageBg = nullptr;
    Image* imagePickaxe = nullptr;
    Text* textPickaxeAmount = nullptr;

private:
    void OnEnable() override;
    void ShowPickaxe();
};

}
