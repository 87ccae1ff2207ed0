/*
 * A control can be used only while it is enabled, interactable and under no group that is locked.
 */
#include "engine/ui/Control.h"

#include "engine/scene/Node.h"
#include "engine/ui/CanvasGroup.h"

inline namespace engine {

bool Control::CanInteract() const {
    for (const Node* node = &GetNode(); node; node = node->Parent())
        if (const auto* group = node->Get<CanvasGroup>(); group && !group->interactable) return false;
    return interactable && IsEnabled();
}

}
