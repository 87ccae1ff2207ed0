#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

// Fades, locks or lets touches through everything on and below its node.
class CanvasGroup : public Component {
public:
    float alpha = 1;
    bool interactable = true;
    bool blocksRaycasts = true;
};

}
