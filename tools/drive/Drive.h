#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "engine/Engine.h"
#include "engine/scene/Runtime.h"

inline namespace engine {
class Renderer;
class Window;
}

// The whole game without a window, on simulated time, played the way a finger would. Points are pixels from the top
// left. What cannot be done throws std::runtime_error.
class Drive {
public:
    struct Target {
        std::string name;
        Vec2 point;
    };

    // The preset is an object of stored keys, written before the start. No frame has run yet on return.
    Drive(RuntimeOptions options, const Json& preset);
    ~Drive();

    // One line of the protocol; never throws.
    Json Execute(const std::string& line);

    void Wait(double seconds);
    // When set, it runs before each frame of a wait in place of letting the network work at real pace: a test whose
    // back end keeps a clock of the game's uses it to let exactly what is due by then happen.
    std::function<void()> beforeFrame;
    // One frame that does not wait for the network.
    void Step(double seconds);
    Json Look() const;
    std::vector<std::string> Texts() const;
    // Finding out whether a finger can reach something is slow, so a caller may say which names it cares about.
    std::vector<Target> Targets(const std::function<bool(const std::string& name)>& wanted = {}) const;

    void Tap(const std::string& name);
    void Tap(Vec2 point);
    void Drag(Vec2 from, Vec2 to);
    void Back();
    void Type(const std::string& text);

    void Pause();
    void Resume();
    void Skip(double seconds);
    void SetOnline(bool online);
    void Push(const Json& additionalData);
    void Attribute(const Json& attribution);

    // The calls on platform services since the last time: {"service", "call", "args"}.
    std::vector<Json> TakeCalls();
    void Shot(const std::string& file);
    // Made when it is first asked for; until then the drive needs no graphics at all.
    Renderer& GetRenderer();

    bool HasQuit() const { return hasQuit; }
    // Saves, as closing the window does. Destroying the drive without it is like killing the game.
    void Quit();

private:
    static double FrameSeconds() { return 1.0 / Application::TargetFrameRate(); }
    void StepAtRealPace(double seconds = FrameSeconds());
    void LetInputTakeEffect();
    void RequireForeground() const;

    std::unique_ptr<Window> window;
    Runtime runtime;
    std::unique_ptr<Renderer> renderer;
    std::vector<Subscription> subscriptions;
    std::vector<Json> calls;
    bool hasQuit = false;
};
