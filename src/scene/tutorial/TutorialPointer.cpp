/*
 * Builds a hidden arrow in a holder that carries the angle, so the arrow's own offset is turned
 * with it.
 */
#include "scene/tutorial/TutorialPointer.h"

#include "scene/kit/Kit.h"
#include "tutorial/UITutorialArrow.h"

namespace scene {

Node& BuildTutorialPointer(Node& parent, float angle) {
    Node& holder = parent.AddChild("TutorialPointer").Rotated(0, 0, angle);
    // In a parent that lays out its children, the holder would otherwise take up a place and shift
    // them.
    holder.ignoresLayout = true;
    kit::Picture(holder, "pointer/arrow").GetNode().At(0, -6).Add<UITutorialArrow>();
    holder.SetActive(false);
    return holder;
}

}
