#pragma once

#include "engine/Engine.h"

namespace Corvask {

// The chest on the map that opens the list of game offers. It is hidden while the offer features are.
class FyberGamesChest : public Component {
public:
    std::uint32_t layerMask = 0;
    Collider* chestCollider = nullptr;
    Node* chestVisual = nullptr;

private:
    void OnEnable() override;
    void OnStart() override { UpdateVisibility(); }
    void UpdateVisibility();
    void HandleOnTap(const Gesture& tap);
};

}
