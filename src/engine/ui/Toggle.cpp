/*
 * Keeps the checkmark matching the value, also on enabling, and raises only real changes.
 */
#include "engine/ui/Toggle.h"

#include "engine/scene/Node.h"

inline namespace engine {

void Toggle::SetIsOn(bool on) {
    if (checkmark) checkmark->SetActive(on);
    if (std::exchange(isOn, on) != on) OnValueChanged.Raise(on);
}

void Toggle::OnEnable() {
    SetIsOn(isOn);
}

}
