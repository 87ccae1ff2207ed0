/*
 * Names a button's action after its method and, on a tap, runs it after the OnClick listeners.
 */
#include "engine/ui/Button.h"

#include "engine/base/Strings.h"

inline namespace engine {

Action Action::Named(std::string_view qualifiedName, std::function<void()> call) {
    auto parts = Split(Replace(qualifiedName, "::", "."), '.');
    // "game::UIExit::ActionCancel" ends as "UIExit.ActionCancel"; a name of one or two parts stays
    // whole.
    if (parts.size() > 2) parts.erase(parts.begin(), parts.end() - 2);
    return {Join(parts, "."), std::move(call)};
}

std::string Button::TargetName() const {
    return rowKey.empty() ? action.name : action.name + ":" + rowKey;
}

void Button::HandleTap() {
    // A copy, since the action may bind the button anew.
    const auto call = action.call;
    OnClick.Raise();
    if (call) call();
}

}
