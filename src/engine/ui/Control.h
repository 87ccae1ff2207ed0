#pragma once

#include <string>

#include "engine/base/Math.h"
#include "engine/scene/Component.h"

inline namespace engine {

// Something on the canvas that a finger can tap, anywhere in its node's rectangle. One that is not interactable
// still stops the touch.
class Control : public Component {
public:
    bool interactable = true;

    // Its own flag and those of the groups above it.
    bool CanInteract() const;
    // What a script calls it.
    virtual std::string TargetName() const = 0;

    virtual void HandlePressed(bool /*pressed*/) {}
    virtual void HandleTap() = 0;
};

}
