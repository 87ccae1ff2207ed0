#pragma once

#include <string>

#include "engine/ui/Sprite.h"

struct SDL_Window;

inline namespace engine {

// A window with a current OpenGL ES 3 context. Throws when there can be none.
class Window {
public:
    // An offscreen window needs no display.
    enum class Kind { OnScreen, Offscreen };

    Window(Kind kind, const std::string& title, Vec2 size);
    Window(const Window&) = delete;
    Window& operator=(const Window&) = delete;
    ~Window();

    void SetIcon(const Sprite& drawing);
    SDL_Window* Native() const { return window; }

private:
    SDL_Window* window = nullptr;
    void* context = nullptr;
};

}
