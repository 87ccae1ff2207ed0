/*
 * Turns what the window reports into touches, key presses and text for the interface. The
 * reporting calls append closures to a queue, and BeginFrame runs them in the order they came, so
 * a press, a move and a release within one frame are still handled one after another. A touch
 * picks its control and list when it begins, and later steps go to those two wherever the pointer
 * moves. The flags for pressed, released and back hold until the next BeginFrame clears them.
 */
#include "engine/scene/Input.h"

#include "engine/Engine.h"
#include "engine/scene/Gestures.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/InputField.h"
#include "engine/ui/ScrollView.h"

inline namespace engine {
namespace {

// In canvas units.
constexpr float DragThreshold = 10, ScrollPerNotch = 70;

struct Touch {
    Vec2 start{0}, reported{0};
    bool down = false, dragging = false, touchStartedOverUi = false;
    Handle<Control> control;
    Handle<ScrollView> list;
};

struct InputState {
    std::vector<std::function<void()>> queue;
    Vec2 pointer{0};
    Touch touch;
    bool pressed = false, released = false, backReleased = false;
    std::function<void()> backCatcher;
};
PerRun<InputState> input;

// While the app is covered only the cover takes touches.
Node* NodeAt(Vec2 screenPoint) {
    Canvas::ForceUpdate();
    Node* hit = Canvas::Instance ? Canvas::Instance->HitTest(screenPoint) : nullptr;
    return hit && !hit->IsFrozen() ? hit : nullptr;
}

ScrollView* ListAround(const Node* node) {
    auto* list = node ? node->GetInParents<ScrollView>() : nullptr;
    return list && list->IsEnabled() ? list : nullptr;
}

void Report(const Event<void(const Gesture&)>& event, Gesture::Phase phase, Vec2 movement = Vec2(0)) {
    if (!Application::IsCovered()) event.Raise({phase, input->pointer, movement, input->touch.touchStartedOverUi});
}

void BeginTouch() {
    const Node* hit = NodeAt(input->pointer);
    // Replacing the whole touch also drops the last one's drag flag, control and list.
    Touch& touch = input->touch = {.start = input->pointer, .reported = input->pointer, .down = true};
    touch.touchStartedOverUi = hit != nullptr;
    touch.control = hit ? hit->GetInParents<Control>() : nullptr;
    touch.list = ListAround(hit);
    input->pressed = true;

    // First, because the end of an edit may be what makes the pressed button interactable.
    if (auto* field = InputField::Focused(); field && field != touch.control.Get()) field->EndEdit();
    if (touch.list) touch.list->StopMovement();
    if (touch.control && touch.control->CanInteract()) touch.control->HandlePressed(true);
}

void FollowTouch() {
    Touch& touch = input->touch;
    if (!touch.dragging) {
        // At 2 pixels per unit the finger must get 20 pixels from its start. Until then `reported`
        // stays at the start, so the first movement includes that way: 30 pixels give 15 units.
        if (glm::distance(input->pointer, touch.start) < DragThreshold * Canvas::PixelsPerUnit()) return;
        touch.dragging = true;
        // In a list a drag takes the press from the control, so EndTouch finds none to tap.
        // Without a list the control keeps it and can still be tapped.
        if (touch.list && touch.control) std::exchange(touch.control, {})->HandlePressed(false);
        Report(GestureRecognizer::OnAnyDrag, Gesture::Phase::Started);
    }
    const Vec2 movement = (input->pointer - std::exchange(touch.reported, input->pointer)) / Canvas::PixelsPerUnit();
    if (touch.list && touch.list->IsEnabled()) touch.list->Drag(movement.y);
    Report(GestureRecognizer::OnAnyDrag, Gesture::Phase::Updated, movement);
}

void EndTouch() {
    Touch& touch = input->touch;
    if (!std::exchange(touch.down, false)) return;
    // Press, move and release may all come in one frame, before BeginFrame has followed the touch.
    // Without this a quick swipe would end as a tap.
    if (input->pointer != touch.reported) FollowTouch();
    input->released = true;

    if (touch.list) touch.list->EndDrag();
    if (Control* control = touch.control.Get()) {
        control->HandlePressed(false);
        // Looked up anew, as a tap counts where the finger is lifted: on the control it pressed,
        // if that can still interact.
        const Node* hit = NodeAt(input->pointer);
        if (hit && hit->GetInParents<Control>() == control && control->CanInteract()) control->HandleTap();
    }
    Report(touch.dragging ? GestureRecognizer::OnAnyDrag : GestureRecognizer::OnAnyTap, Gesture::Phase::Ended);
}

void HitKey(Input::Key key) {
    // A copy, since the catcher may give the key back.
    if (const auto catcher = input->backCatcher; catcher && key == Input::Key::Back) return catcher();
    InputField* field = InputField::Focused();
    // A focused field uses up whatever key gets this far, so Back then ends the edit and is not
    // reported as released.
    if (!field)
        input->backReleased |= key == Input::Key::Back;
    else if (key == Input::Key::Backspace)
        field->DeleteLast();
    else
        field->EndEdit();
}

}

bool Input::IsPointerDown() {
    return input->touch.down;
}

bool Input::WasPointerPressed() {
    return input->pressed;
}

bool Input::WasPointerReleased() {
    return input->released;
}

Vec2 Input::PointerPosition() {
    return input->pointer;
}

bool Input::IsPointerOverUi() {
    return input->touch.touchStartedOverUi;
}

bool Input::WasBackReleased() {
    return input->backReleased;
}

void Input::CatchBack(std::function<void()> handler) {
    input->backCatcher = std::move(handler);
}

void Input::Press(Vec2 screenPoint) {
    // A release can get lost, as when the window is minimised in the middle of a drag.
    input->queue.emplace_back(EndTouch);
    // After EndTouch, so that a touch whose release was lost ends where the finger was last seen
    // and not at the new point.
    Move(screenPoint);
    input->queue.emplace_back(BeginTouch);
}

void Input::Move(Vec2 screenPoint) {
    input->queue.emplace_back([screenPoint] { input->pointer = screenPoint; });
}

void Input::Release(Vec2 screenPoint) {
    Move(screenPoint);
    input->queue.emplace_back(EndTouch);
}

void Input::Scroll(Vec2 screenPoint, float notches) {
    input->queue.emplace_back([screenPoint, notches] {
        if (auto* list = ListAround(NodeAt(screenPoint))) list->ScrollBy(-notches * ScrollPerNotch);
    });
}

void Input::Type(std::string text) {
    input->queue.emplace_back([text = std::move(text)] {
        if (auto* field = InputField::Focused()) field->Insert(text);
    });
}

void Input::Hit(Key key) {
    input->queue.emplace_back([key] { HitKey(key); });
}

void Input::BeginFrame() {
    input->pressed = input->released = input->backReleased = false;
    // The queue is taken out first, so events queued by a handler wait for the next frame and do
    // not disturb the loop.
    for (const auto& event : std::exchange(input->queue, {})) event();
    if (input->touch.down) FollowTouch();
}

void TapRecognizer::OnEnable() {
    ListenWhileEnabled(OnAnyTap, [this](const Gesture& gesture) { OnGesture.Raise(gesture); });
}

void DragRecognizer::OnEnable() {
    ListenWhileEnabled(OnAnyDrag, [this](const Gesture& gesture) { OnGesture.Raise(gesture); });
}

}
