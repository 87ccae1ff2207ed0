#pragma once

#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Runtime.h"

union SDL_Event;

// Turns the window's events into the game's input, and draws frames at the game's rate until it is told to quit.
class GameLoop {
public:
    GameLoop(Runtime& game, Window& shownIn);

    void Run();

private:
    void Handle(const SDL_Event& event);
    void HandleKey(const SDL_Event& event);
    void FitScreenToWindow();
    Vec2 ToScreen(int windowX, int windowY) const;

    Runtime& runtime;
    Window& window;
    Renderer renderer;
    // The screen keeps the shape it started with, and lies in the middle of a window of any other shape.
    const Vec2 shape = Application::ScreenSize();
    Vec2 windowPixels{0};
    bool closed = false;
};
