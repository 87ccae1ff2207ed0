#pragma once

#include "engine/scene/Component.h"

namespace scene {

// Keeps a node on the map parallel to the screen, so that the pictures below it are seen undistorted.
class Billboard : public Component {
public:
    // OfCanvas also scales the node so that its units are the canvas's at any distance.
    enum class Units { OfMap, OfCanvas };

    explicit Billboard(Units wanted = Units::OfMap) : units(wanted) {}

private:
    void LateUpdate() override;

    Units units;
};

}
