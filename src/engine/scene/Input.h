#pragma once

#include <functional>
#include <string>

#include "engine/base/Math.h"

inline namespace engine {

// One finger and the back key. Screen points are pixels from the bottom left.
class Input {
public:
    static bool IsPointerDown();
    static bool WasPointerPressed();
    static bool WasPointerReleased();
    static Vec2 PointerPosition();
    // Whether the present or last touch began over the interface. It stays true when that touch closes what it hit.
    static bool IsPointerOverUi();
    static bool WasBackReleased();
    // While there is a handler, the back key goes to it alone. An empty one gives the key back.
    static void CatchBack(std::function<void()> handler);

    // What the window reports. It is queued, and takes effect at the start of the next frame.
    enum class Key { Back, Enter, Backspace };
    static void Press(Vec2 screenPoint);
    static void Move(Vec2 screenPoint);
    static void Release(Vec2 screenPoint);
    static void Scroll(Vec2 screenPoint, float notches);
    static void Type(std::string text);
    static void Hit(Key key);

    static void BeginFrame();
};

}
