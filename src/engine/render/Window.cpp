/*
 * Starts SDL's video, then opens a window and makes an OpenGL ES 3 context current for it,
 * throwing if either cannot be had. Hints must precede the start of video, and attributes the
 * creation of the window. Whatever uses the context has to be gone before the Window is.
 */
#include "engine/render/Window.h"

#include <SDL.h>

#include <stdexcept>

#include "engine/ui/Picture.h"

inline namespace engine {

Window::Window(Kind kind, const std::string& title, Vec2 size) {
    if (kind == Kind::Offscreen) {
        // The override priority wins even over a driver named in the environment.
        SDL_SetHintWithPriority(SDL_HINT_VIDEODRIVER, "offscreen", SDL_HINT_OVERRIDE);
        SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
    }
    // The same way to a context on every display server.
    SDL_SetHint(SDL_HINT_VIDEO_X11_FORCE_EGL, "1");
    // Video that already runs is used as it is, with the driver it was started with.
    const bool started = SDL_WasInit(SDL_INIT_VIDEO) || SDL_InitSubSystem(SDL_INIT_VIDEO) == 0;
    // Left to itself, SDL settles for a window that nobody can see.
    const bool unseen =
        started && std::string(SDL_GetCurrentVideoDriver()) == "offscreen" && !SDL_getenv("SDL_VIDEODRIVER");
    // An offscreen driver is accepted for a visible window only if the environment names a driver
    // itself.
    if (kind == Kind::OnScreen && (!started || unseen))
        throw std::runtime_error("there is no display to open a window on");

    SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_ES);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
    SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 0);
    for (const auto channel : {SDL_GL_RED_SIZE, SDL_GL_GREEN_SIZE, SDL_GL_BLUE_SIZE}) SDL_GL_SetAttribute(channel, 8);
    // The window needs no depth, as Renderer draws into targets of its own and copies only colour
    // here.
    SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 0);
    window = SDL_CreateWindow(title.c_str(), SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, int(size.x), int(size.y),
                              SDL_WINDOW_OPENGL | SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    context = window ? SDL_GL_CreateContext(window) : nullptr;
    if (!context) throw std::runtime_error(std::string("cannot draw with OpenGL ES 3: ") + SDL_GetError());
    // Stays loaded until the process ends; the driver does not clean up after itself when it is unloaded.
    SDL_GL_LoadLibrary(nullptr);
}

void Window::SetIcon(const Sprite& drawing) {
    if (!drawing) return;
    // The surface borrows these pixels without copying them, so the bitmap is declared first and
    // outlives it.
    Bitmap icon = drawing.GetPicture()->Rasterise(128);
    const std::unique_ptr<SDL_Surface, void (*)(SDL_Surface*)> surface(
        SDL_CreateRGBSurfaceWithFormatFrom(icon.pixels.data(), icon.width, icon.height, 32, icon.width * 4,
                                           SDL_PIXELFORMAT_RGBA32),
        SDL_FreeSurface);
    SDL_SetWindowIcon(window, surface.get());
}

Window::~Window() {
    SDL_GL_DeleteContext(context);
    SDL_DestroyWindow(window);
}

}
