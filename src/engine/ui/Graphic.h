#pragma once

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

class Painter;

// Something flat that is drawn in its node's rectangle. Under the canvas it is part of the interface. On any other
// node it stands in the world, in the node's x-y plane and over the map's meshes; scale such a node down (to about
// 0.025) and keep sizes as on the canvas.
class Graphic : public Component {
public:
    Color color;
    // Stops touches from reaching what lies beneath, the map included.
    bool raycastTarget = false;

    virtual void Paint(Painter& painter, const Rect& area) = 0;
};

}
