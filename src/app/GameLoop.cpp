/*
 * Drives the game from one thread: each turn takes in the waiting events, works out how much time
 * to simulate, fits the screen to the window, steps the runtime, draws and then sleeps. In the
 * background it only waits for events, and no time builds up. FitScreenToWindow refreshes
 * windowPixels before each drawn frame, and ToScreen relies on that value to place the mouse.
 */
#include "app/GameLoop.h"

#include <SDL.h>

#include <thread>

#include "engine/scene/Input.h"
#include "platform/Device.h"

namespace {

using FrameClock = std::chrono::steady_clock;
using Seconds = std::chrono::duration<double>;

// The most that one step may simulate. A frame of 0.6 s is worked off as 0.25, 0.25 and 0.1,
// leaving aside the time that the frames in between add.
constexpr Seconds LongestStep{0.25};
// A frame this late means that the computer slept, which to the game is a pause.
constexpr Seconds SleepThreshold{5};

}

GameLoop::GameLoop(Runtime& game, Window& shownIn) : runtime(game), window(shownIn) {
    // On a low monitor the window starts smaller rather than with its buttons out of reach.
    SDL_Rect room{};
    constexpr int TitleBar = 60;
    // With a shape of 540x960 and 800 usable rows, the height becomes 740 and the width 740 * 540
    // / 960, cut to 416.
    if (SDL_GetDisplayUsableBounds(0, &room) == 0 && room.h > TitleBar && float(room.h) < shape.y) {
        const int height = room.h - TitleBar;
        SDL_SetWindowSize(window.Native(), int(float(height) * shape.x / shape.y), height);
        SDL_SetWindowPosition(window.Native(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED);
    }
    SDL_SetWindowMinimumSize(window.Native(), 100, 100);
}

void GameLoop::Run() {
    auto lastFrame = FrameClock::now();
    // Time that passed in a slow frame is made up for in the next ones, so that the game's clock stays true.
    Seconds owed{0};
    while (!closed && !runtime.IsQuitRequested()) {
        SDL_Event event;
        if (runtime.IsInBackground()) {
            // With a time limit, because a signal does not end the wait.
            if (SDL_WaitEventTimeout(&event, 250)) Handle(event);
            // Moves the mark along while waiting, or the whole time in the background would be
            // owed on return.
            lastFrame = FrameClock::now();
            continue;
        }
        while (SDL_PollEvent(&event)) Handle(event);
        // An event handled just now may have hidden the window, and then no frame is drawn.
        if (runtime.IsInBackground()) continue;

        const auto now = FrameClock::now();
        owed += now - std::exchange(lastFrame, now);
        if (owed > SleepThreshold) {
            // Going to the background and back gives the game its usual pause and return. The debt
            // is then cut to one step, so that the hours asleep are not played through.
            runtime.SetInBackground(true);
            runtime.SetInBackground(false);
            owed = LongestStep;
        }
        const Seconds step = std::min(owed, LongestStep);
        owed -= step;

        FitScreenToWindow();
        runtime.Step(step.count());
        renderer.Draw();
        renderer.CopyToWindow(int(windowPixels.x), int(windowPixels.y));
        SDL_GL_SwapWindow(window.Native());
        // Counted from the start of the frame, so the time spent on stepping and drawing is part
        // of the frame's share.
        std::this_thread::sleep_until(now + Seconds(1.0 / Application::TargetFrameRate()));
    }
}

void GameLoop::Handle(const SDL_Event& event) {
    const bool isFinger = event.button.button == SDL_BUTTON_LEFT;
    switch (event.type) {
        case SDL_QUIT: closed = true; break;
        case SDL_MOUSEBUTTONDOWN:
            if (isFinger) Input::Press(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEBUTTONUP:
            if (isFinger) Input::Release(ToScreen(event.button.x, event.button.y));
            break;
        case SDL_MOUSEMOTION: Input::Move(ToScreen(event.motion.x, event.motion.y)); break;
        case SDL_MOUSEWHEEL:
            Input::Scroll(ToScreen(event.wheel.mouseX, event.wheel.mouseY), event.wheel.preciseY);
            break;
        case SDL_TEXTINPUT: Input::Type(event.text.text); break;
        case SDL_KEYDOWN:
        case SDL_KEYUP: HandleKey(event); break;
        case SDL_WINDOWEVENT:
            // Asks for the window's present state instead of reading the kind of event, so any
            // window event brings the runtime up to date.
            runtime.SetInBackground(
                (SDL_GetWindowFlags(window.Native()) & (SDL_WINDOW_MINIMIZED | SDL_WINDOW_HIDDEN)) != 0);
            break;
        default: break;
    }
}

void GameLoop::HandleKey(const SDL_Event& event) {
    const SDL_Keycode key = event.key.keysym.sym;
    // Back acts on release. The other keys act on press, which SDL repeats while a key is held, so
    // holding Backspace goes on deleting.
    if (event.type == SDL_KEYUP) {
        if (key == SDLK_ESCAPE || key == SDLK_AC_BACK) Input::Hit(Input::Key::Back);
    } else if (key == SDLK_BACKSPACE) {
        Input::Hit(Input::Key::Backspace);
    } else if (key == SDLK_RETURN || key == SDLK_KP_ENTER) {
        Input::Hit(Input::Key::Enter);
    } else if (key == SDLK_v && (event.key.keysym.mod & KMOD_CTRL)) {
        Input::Type(platform::Device::Get().Clipboard());
    }
}

void GameLoop::FitScreenToWindow() {
    int width = 0, height = 0;
    SDL_GL_GetDrawableSize(window.Native(), &width, &height);
    // At least one pixel each way, so that a drawable without area still gives a usable screen
    // size.
    windowPixels = glm::max(Vec2(width, height), 1.0f);
    const Vec2 fit = windowPixels / shape;
    runtime.SetScreenSize(glm::max(glm::round(shape * std::min(fit.x, fit.y)), 1.0f));
}

// SDL counts window units from the top, the game counts pixels from the bottom of its centred
// screen. In a 1000x960 window with 2000x1920 pixels and a 1080x1920 screen, (500, 240) becomes
// pixel (1000, 1440), and less the side margin of 460 it is (540, 1440).
Vec2 GameLoop::ToScreen(int windowX, int windowY) const {
    int width = 1, height = 1;
    SDL_GetWindowSize(window.Native(), &width, &height);
    const Vec2 pixel = Vec2(windowX, height - windowY) * windowPixels / Vec2(width, height);
    return pixel - (windowPixels - Application::ScreenSize()) / 2.0f;
}
