/*
 * Plays the game as a finger would: it looks for what can be reached on screen, feeds input to the
 * engine and moves simulated time on frame by frame. Looking walks the enabled parts of the scene
 * tree and tests each candidate with the same hit tests and rays that a touch would meet. Input
 * goes in first and takes effect in the frames that follow, so the gestures end by stepping. Waits
 * and gestures pass through StepAtRealPace, which gives network and workers real time before Step
 * advances the game. Once the game has quit, Step does nothing more.
 */
#include "drive/Drive.h"

#include <stdexcept>

#include "engine/data/FeedWorker.h"
#include "engine/net/Http.h"
#include "engine/render/Renderer.h"
#include "engine/render/Window.h"
#include "engine/scene/Input.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/InputField.h"
#include "engine/ui/PictureWorker.h"
#include "engine/ui/Text.h"
#include "engine/world/Camera.h"
#include "engine/world/Collider.h"
#include "mining/camera/MainCamera.h"
#include "mining/economy/Coins.h"
#include "mining/economy/Gold.h"
#include "mining/economy/Miner.h"
#include "mining/field/MineController.h"
#include "platform/desktop/CallLog.h"
#include "platform/desktop/DesktopAttribution.h"
#include "platform/desktop/DesktopDevice.h"
#include "platform/desktop/DesktopPush.h"
#include "scene/GameScene.h"
#include "tutorial/TutorialController.h"
#include "ui/UIController.h"

using namespace Tallowfen;
using Tallowfen::UI::UIController;

namespace {

// Where a finger tries a target, as shares of its size from its middle.
const Vec2 Aims[] = {{0, 0}, {0, 0.35f}, {0, -0.35f}, {0.35f, 0}, {-0.35f, 0}, {0.4f, 0.4f}, {-0.4f, -0.4f}};

// Between the protocol's pixels from the top and the engine's from the bottom.
Vec2 Flipped(Vec2 point) {
    // The flip is its own inverse, so it serves points going out to callers as well as those
    // coming in. On a screen 800 pixels high, 100 becomes 700 and 700 becomes 100.
    return {point.x, Application::ScreenSize().y - point.y};
}

// Walks the tree depth first, a node's own components before its children's. A hidden node cuts
// off its whole branch, while a disabled component leaves out only itself. T may be a base class,
// since the match is a dynamic_cast. The pointers are not owned and must not be kept across
// frames.
template <class T>
std::vector<T*> Enabled(const Node& node = Application::Root()) {
    std::vector<T*> found;
    if (!node.IsShown()) return found;
    for (const auto& component : node.Components())
        if (auto* match = component->IsEnabled() ? dynamic_cast<T*>(component.get()) : nullptr) found.push_back(match);
    for (const auto& child : node.ChildNodes()) std::ranges::copy(Enabled<T>(*child), std::back_inserter(found));
    return found;
}

// The depth test comes first because a point behind the camera can still project to coordinates
// within the screen.
bool IsOnScreen(Vec3 screenPoint) {
    return screenPoint.z > 0 && Rect{Vec2(0), Application::ScreenSize()}.Contains(screenPoint);
}

// Gives the first aim at which a touch would land on this control, or nothing if it is covered,
// clipped away, frozen or not interactable.
std::optional<Vec2> Reach(const Control& control) {
    const Canvas& canvas = *Canvas::Instance;
    const Rect bounds = canvas.VisibleBounds(control.GetNode());
    if (bounds.IsEmpty() || !control.CanInteract() || control.GetNode().IsFrozen()) return std::nullopt;
    for (const Vec2 aim : Aims) {
        // Aims are shares of the visible part, not of the full size: with 200 units in view, 0.35
        // lies 70 from the middle. All shares stay below 0.5 and so within the bounds.
        const Vec2 point = Canvas::CanvasToScreen(bounds.Center() + aim * bounds.Size());
        const Node* hit = canvas.HitTest(point);
        // The node hit may be a child, such as a label on a button, so the control is looked up
        // from there. Something else lying on top leads to a different control or none, and the
        // next aim is tried.
        if (hit && hit->GetInParents<Control>() == &control) return point;
    }
    return std::nullopt;
}

std::optional<Vec2> Reach(const Collider& collider) {
    const Camera& camera = *MainCamera::GetMainCamera();
    if (collider.targetName.empty() || !camera.IsEnabled() || Application::IsCovered()) return std::nullopt;
    for (const Vec2 aim : Aims) {
        // The aim is applied in the collider's own space, so it follows the node's rotation and
        // scale. Its depth stays at the collider's centre.
        const Vec3 point = camera.WorldToScreenPoint(
            collider.GetNode().TransformPoint(collider.center + Vec3(aim, 0) * collider.size));
        // The interface lies over the world, so a point that hits the canvas is out of reach even
        // when the ray would find the collider.
        if (IsOnScreen(point) && !Canvas::Instance->HitTest(point) &&
            Collider::Raycast(camera.ScreenPointToRay(point)) == &collider)
            return Vec2(point);
    }
    return std::nullopt;
}

bool IsVisible(const Text& text) {
    const Node& node = text.GetNode();
    float alpha = text.color.a;
    // Opacity multiplies up the tree: a half transparent text in a group at 0.5 ends at 0.25, and
    // one group at 0 hides all below it.
    for (const Node* above = &node; above; above = above->Parent())
        if (const auto* group = above->Get<CanvasGroup>()) alpha *= group->alpha;
    if (text.GetText().empty() || alpha <= 0) return false;
    if (node.GetInParents<Canvas>()) {
        const Vec2 size = Canvas::Instance->VisibleBounds(node).Size();
        // Zero passes here, unlike in Reach: a text on a node without width or height still
        // counts, and only a negative size rules it out.
        return size.x >= 0 && size.y >= 0;
    }
    const Camera& camera = *MainCamera::GetMainCamera();
    return camera.IsEnabled() && IsOnScreen(camera.WorldToScreenPoint(node.WorldPosition()));
}

// The order decides when several flags are set: a mine that is both active and collectable is
// reported as "collectable".
const char* StateOf(const MineData& mine) {
    return mine.IsCanBeCollected    ? "collectable"
           : mine.IsMiningInProcess ? "running"
           : mine.IsActive          ? "available"
                                    : "free";
}

}

Drive::Drive(RuntimeOptions options, const Json& preset) : runtime(std::move(options)) {
    // The store must be filled before the scene is built below, so that the game finds these keys
    // when it starts. A bool is stored as 1 or 0, and a nested object or array as its JSON text.
    for (const auto& [key, value] : preset.Members()) {
        if (value.IsNumber() || value.IsBool())
            Store::SetInt(key, value.IsBool() ? value.AsFlag() : value.AsInt());
        else
            Store::SetString(key, value.IsString() ? value.AsString() : value.Print());
    }
    // Stamps requests with the game's clock, which Skip moves, so a back end can follow simulated
    // time. Both subscriptions are in place before the scene becomes active and so catch what it
    // sends or calls on starting.
    subscriptions.push_back(Http::OnSending.Subscribe([](HttpRequest& request) {
        request.headers.emplace_back("x-device-time", std::to_string(ToUnixSeconds(Clock::UtcNow())));
    }));
    subscriptions.push_back(platform::CallLog::OnCall.Subscribe([this](auto& service, auto& call, auto& args) {
        calls.push_back(Json::Object({{"service", service}, {"call", call}, {"args", args}}));
    }));
    scene::BuildGame().SetActive(true);
}

// Defined here because the header only declares Window and Renderer, and unique_ptr needs the
// complete types to destroy them.
Drive::~Drive() = default;

void Drive::StepAtRealPace(double seconds) {
    if (beforeFrame) {
        beforeFrame();
        return Step(seconds);
    }
    using RealClock = std::chrono::steady_clock;
    // The frame's length is the most real time spent here. With nothing busy the loop is skipped,
    // so long waits run faster than real time.
    const auto due = RealClock::now() + std::chrono::duration<double>(seconds);
    while ((Http::IsBusy() || PictureWorker::IsBusy() || FeedWorker::IsBusy()) && RealClock::now() < due) {
        // While a request is open, Pump does the waiting and the workers are only polled;
        // otherwise the workers are waited for.
        Http::Pump(Http::IsBusy() ? 2 : 0);
        // A worker with nothing to do returns at once.
        PictureWorker::AwaitProgress(Http::IsBusy() ? 0 : 1);
        FeedWorker::AwaitProgress(Http::IsBusy() ? 0 : 1);
    }
    Step(seconds);
}

void Drive::Step(double seconds) {
    if (hasQuit) return;
    runtime.Step(seconds);
    // A quit that the game itself asks for takes the same path as one from outside, so it also
    // saves.
    if (runtime.IsQuitRequested()) Quit();
}

void Drive::Wait(double seconds) {
    // The tolerance keeps rounding left over from the subtractions from costing an extra, tiny
    // frame. At 60 frames a second, 0.04 seconds become two full frames and one of about 0.0067.
    while (seconds > 1e-6 && !hasQuit) {
        const double step = std::min(seconds, FrameSeconds());
        StepAtRealPace(step);
        seconds -= step;
    }
}

Json Drive::Look() const {
    Json targets = Json::Array(), mines = Json::Array();
    for (const Target& target : Targets()) targets.Add(target.name);
    for (const MineData& mine : MineController::Instance->GetMineData())
        mines.Add(Json::Object({{"id", mine.Id}, {"gamble", mine.IsGameMine}, {"state", StateOf(mine)}}));
    return Json::Object({{"screen", NameOf(UIController::Instance->CurrentGameScreen())},
                         {"step", TutorialController::Instance->CurrentTutorialStep()},
                         {"coins", Coins::GetCoins()},
                         {"gold", Gold::GetGold()},
                         {"miners", Miner::GetMinerCount()},
                         {"working", Miner::GetWorkingMiners()},
                         {"spinner", UIController::Instance->panelWaitingSpinner->IsShown()},
                         {"texts", ToJson(Texts())},
                         {"targets", targets},
                         {"mines", mines}});
}

std::vector<std::string> Drive::Texts() const {
    // Brings the layout up to date first, since visibility is judged by bounds that may have
    // changed since the last frame.
    Canvas::ForceUpdate();
    std::vector<std::string> texts;
    for (const Text* text : Enabled<Text>())
        if (IsVisible(*text)) texts.push_back(text->GetText());
    return texts;
}

std::vector<Drive::Target> Drive::Targets(const std::function<bool(const std::string& name)>& wanted) const {
    Canvas::ForceUpdate();
    std::vector<Target> targets;
    const auto add = [&](const std::string& name, const auto& thing) {
        // The name is checked before Reach because the hit tests are the slow part.
        if (wanted && !wanted(name)) return;
        if (const auto point = Reach(thing)) targets.push_back({name, Flipped(*point)});
    };
    // Controls come before colliders, so Tap by name prefers a control when both carry the same
    // name. Names may repeat in the result.
    for (const Control* control : Enabled<Control>()) add(control->TargetName(), *control);
    for (const Collider* collider : Enabled<Collider>()) add(collider->targetName, *collider);
    return targets;
}

void Drive::Tap(const std::string& name) {
    const auto targets = Targets([&](const std::string& each) { return each == name; });
    if (targets.empty()) throw std::runtime_error("no finger can reach '" + name + "'");
    Tap(targets.front().point);
}

// Down and up within one frame, so that the tap lands where it was aimed even on something that moves.
void Drive::Tap(Vec2 point) {
    RequireForeground();
    Input::Press(Flipped(point));
    Input::Release(Flipped(point));
    LetInputTakeEffect();
}

// The finger comes to rest before it lifts, so that a list hardly glides on.
void Drive::Drag(Vec2 from, Vec2 to) {
    constexpr int MovingFrames = 10, RestingFrames = 3;
    RequireForeground();
    Input::Press(Flipped(from));
    // Fourteen moves in all: frame 0 is at the start, frame 10 reaches the end, and Clamp01 holds
    // the finger there for frames 11 to 13. A drag over 200 pixels moves 20 a frame.
    for (int frame = 0; frame <= MovingFrames + RestingFrames; ++frame) {
        Input::Move(Flipped(Lerp(from, to, Clamp01(float(frame) / MovingFrames))));
        StepAtRealPace();
    }
    Input::Release(Flipped(to));
    StepAtRealPace();
}

void Drive::Back() {
    RequireForeground();
    Input::Hit(Input::Key::Back);
    LetInputTakeEffect();
}

void Drive::Type(const std::string& text) {
    RequireForeground();
    const InputField* field = InputField::Focused();
    if (!field) throw std::runtime_error("no field is being edited");
    // Clears the old text with Backspace, so that what is typed replaces it instead of being
    // appended. Enter then ends the edit, and one frame follows.
    for (std::size_t i = 0; i < field->GetText().size(); ++i) Input::Hit(Input::Key::Backspace);
    Input::Type(text);
    Input::Hit(Input::Key::Enter);
    StepAtRealPace();
}

// One frame to handle it, and one in which a dialog that it opened grows from nothing and can be tapped in turn.
void Drive::LetInputTakeEffect() {
    StepAtRealPace();
    StepAtRealPace();
}

void Drive::RequireForeground() const {
    if (runtime.IsInBackground()) throw std::runtime_error("the game is paused");
}

void Drive::Pause() {
    runtime.SetInBackground(true);
}

void Drive::Resume() {
    runtime.SetInBackground(false);
}

void Drive::Skip(double seconds) {
    Pause();
    // The clock jumps while the game is in the background, so it sees an absence and not a long
    // frame. No frames run for the skipped time, unlike in Wait, and the game is in the foreground
    // afterwards.
    Clock::Skip(FromSeconds(seconds));
    Resume();
}

void Drive::SetOnline(bool online) {
    platform::DesktopDevice::Instance->networkReachable = online;
}

void Drive::Push(const Json& additionalData) {
    platform::DesktopPush::Instance->Open(additionalData);
}

void Drive::Attribute(const Json& attribution) {
    platform::DesktopAttribution::Instance->Deliver({attribution.String("network"), attribution.String("clickLabel")});
}

std::vector<Json> Drive::TakeCalls() {
    // Hands over the list and leaves an empty one, so each call is reported once.
    return std::exchange(calls, {});
}

Renderer& Drive::GetRenderer() {
    if (!renderer) {
        // The window is made before the renderer that draws with it. It is also declared first in
        // the class, so it is destroyed after the renderer.
        window = std::make_unique<Window>(Window::Kind::Offscreen, "Tallowfen", Vec2(16));
        renderer = std::make_unique<Renderer>();
    }
    return *renderer;
}

void Drive::Shot(const std::string& file) {
    // Draws the present state without advancing time; the call also makes sure that renderer is
    // set for the next line.
    GetRenderer().Draw();
    if (!renderer->SavePng(file)) throw std::runtime_error("cannot write '" + file + "'");
}

void Drive::Quit() {
    // The flag is set before the runtime quits, so a second call does nothing.
    if (!std::exchange(hasQuit, true)) runtime.Quit();
}
