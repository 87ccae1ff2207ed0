#pragma once

#include <functional>
#include <string>
#include <string_view>

#include "engine/ui/Control.h"

// The action that calls a component's method, with any arguments, named "Class.Method":
//     BIND(exit, UIExit::ActionCancel)
#define BIND(component, method, ...)                                          \
    ::engine::Action::Named(#method, [target = ::engine::Handle(component)] { \
        if (target) std::invoke(&method, *target __VA_OPT__(, ) __VA_ARGS__); \
    })

inline namespace engine {

struct Action {
    std::string name;
    std::function<void()> call;

    // Keeps the last two parts of a qualified name and joins them with a dot.
    static Action Named(std::string_view qualifiedName, std::function<void()> call);
};

// A button shrinks a little under the finger, and is drawn dull while it is not interactable. Neither touches the
// node's own scale or colours.
class Button : public Control {
public:
    Action action;
    // Tells the rows of a list apart: an offer type, an item id or a position.
    std::string rowKey;
    float pressedScale = 0.93f;
    bool dullsWhenOff = true;
    // Raised before the action is called.
    Event<void()> OnClick;

    explicit Button(Action bound = {}) : action(std::move(bound)) {}

    bool IsPressed() const { return pressed; }
    std::string TargetName() const override;
    void HandlePressed(bool isPressed) override { pressed = isPressed; }
    void HandleTap() override;

private:
    void OnDisable() override { pressed = false; }

    bool pressed = false;
};

}
