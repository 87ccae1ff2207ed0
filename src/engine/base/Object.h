#pragma once

#include <memory>

inline namespace engine {

class Node;

// Something whose end a Handle can notice: a node, a component, a material.
class Object {
public:
    Object() = default;
    Object(const Object&) = delete;
    Object& operator=(const Object&) = delete;
    virtual ~Object() = default;

    // The node this object stands or falls with, if any.
    virtual const Node* HostNode() const { return nullptr; }
    std::weak_ptr<void> Lifetime() const { return lifetime; }

protected:
    void EndLifetime() { lifetime.reset(); }

private:
    std::shared_ptr<void> lifetime = std::make_shared<char>();
};

// A pointer that turns null when its object is destroyed.
template <class T>
class Handle {
public:
    Handle() = default;
    Handle(T* target) : object(target), lifetime(target ? target->Lifetime() : std::weak_ptr<void>()) {}
    Handle(T& target) : Handle(&target) {}

    T* Get() const { return lifetime.expired() ? nullptr : object; }
    T* operator->() const { return Get(); }
    T& operator*() const { return *Get(); }
    explicit operator bool() const { return Get() != nullptr; }

private:
    T* object = nullptr;
    std::weak_ptr<void> lifetime;
};

}
