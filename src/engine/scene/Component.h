#pragma once

#include <functional>
#include <memory>
#include <string>
#include <type_traits>
#include <vector>

#include "engine/Forward.h"
#include "engine/base/Event.h"
#include "engine/base/Object.h"
#include "engine/scene/Routine.h"

inline namespace engine {

// A piece of behaviour on a node. It is created the first time its node is shown, enabled and disabled as that
// changes, and started before its first frame. Of nodes shown together, all are created before any is enabled.
// A component is never copied, and its fields that point into the scene are set before it is created.
class Component : public Object {
public:
    Component();
    ~Component() override;

    Node& GetNode() const { return *node; }
    const Node* HostNode() const override { return node; }

    // The component's own switch, and whether it is in effect: switched on, on a node that is shown.
    bool IsSwitchedOn() const { return switchedOn; }
    bool IsEnabled() const { return enabled; }
    void SetEnabled(bool on);

    // Subscribes until the component is destroyed, or until it is next disabled. The handler is a method of the
    // component or anything callable; it may leave out all of the event's arguments.
    template <class Signature, class Handler>
    void Listen(Event<Signature>& event, Handler handler) {
        lifelong.push_back(event.Subscribe(Adapt(std::move(handler))));
    }
    template <class Signature, class Handler>
    void ListenWhileEnabled(Event<Signature>& event, Handler handler) {
        whileEnabled.push_back(event.Subscribe(Adapt(std::move(handler))));
    }

    // Runs the routine to its first pause. Hiding the node stops it; on a hidden node it does not start.
    RoutineHandle StartRoutine(Routine routine);
    void StopAllRoutines();

    // Delayed calls of a method or a callable. They go on while the node is hidden and end when it is destroyed.
    template <class Call>
    void Invoke(Call call, float delay) {
        Schedule(KeyOf(call), Adapt(call), delay, 0);
    }
    template <class Call>
    void InvokeRepeating(Call call, float delay, float period) {
        Schedule(KeyOf(call), Adapt(call), delay, period);
    }
    template <class Result, class Owner>
    void CancelInvoke(Result (Owner::*method)()) {
        Unschedule(KeyOf(method));
    }
    void CancelInvoke();
    template <class Result, class Owner>
    bool IsInvoking(Result (Owner::*method)()) const {
        return IsScheduled(KeyOf(method));
    }

    // A method or callable as a callback that does nothing once this component is gone.
    template <class Call>
    auto Guarded(Call call) {
        return [alive = Lifetime(), adapted = Adapt(std::move(call))](auto&&... args) {
            if (!alive.expired()) adapted(args...);
        };
    }

protected:
    virtual void OnCreate() {}
    virtual void OnEnable() {}
    virtual void OnStart() {}
    virtual void OnDisable() {}
    virtual void OnDestroy() {}

    // Every frame while enabled; every Update comes before any LateUpdate.
    virtual void Update() { updates = false; }
    virtual void LateUpdate() { updatesLate = false; }

    // For every created component on a shown node.
    virtual void OnApplicationPause(bool /*paused*/) {}
    virtual void OnApplicationQuit() {}

private:
    friend class Node;
    friend class Scheduler;
    using CallKey = std::string;

    // Called as soon as the component has its node.
    virtual void OnAttached() {}

    template <class Call>
    auto Adapt(Call call) {
        return [call = std::move(call), this](auto&&... args) { this->CallWith(call, args...); };
    }
    template <class Call, class... Args>
    void CallWith(const Call& call, Args&... args) {
        if constexpr (std::is_invocable_v<Call, Args&...>)
            call(args...);
        else
            call();
    }
    template <class Method, class Owner, class... Args>
    void CallWith(Method Owner::*method, Args&... args) {
        if constexpr (std::is_invocable_v<Method Owner::*, Owner*, Args&...>)
            (static_cast<Owner*>(this)->*method)(args...);
        else
            (static_cast<Owner*>(this)->*method)();
    }
    template <class Call>
    static CallKey KeyOf(const Call& call) {
        if constexpr (std::is_member_function_pointer_v<Call>)
            return CallKey(reinterpret_cast<const char*>(&call), sizeof call);
        else
            return {};
    }

    void Schedule(CallKey key, std::function<void()> call, float delay, float period);
    void Unschedule(const CallKey& key);
    bool IsScheduled(const CallKey& key) const;

    void CreateIfDue();
    void SyncEnabled();
    void Destroy();

    Node* node = nullptr;
    bool switchedOn = true, created = false, enabled = false, started = false, listed = false;
    // Cleared by the default Update and LateUpdate, so that a frame visits only components that have work.
    bool updates = true, updatesLate = true;
    std::vector<Subscription> lifelong, whileEnabled;
    std::vector<RoutineHandle> routines;
};

}
