#pragma once

#include <string>

#include "engine/ui/Control.h"

inline namespace engine {

// A tick box, which scripts call "Toggle:" and its name.
class Toggle : public Control {
public:
    // Shown while the toggle is on.
    Node* checkmark = nullptr;
    Event<void(bool isOn)> OnValueChanged;

    explicit Toggle(std::string toggleName) : name(std::move(toggleName)) {}

    bool IsOn() const { return isOn; }
    // Raises the event when the value changes.
    void SetIsOn(bool on);

    std::string TargetName() const override { return "Toggle:" + name; }
    void HandleTap() override { SetIsOn(!isOn); }

private:
    void OnEnable() override;

    std::string name;
    bool isOn = false;
};

}
