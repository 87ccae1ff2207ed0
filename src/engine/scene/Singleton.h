#pragma once

#include "engine/scene/Component.h"

inline namespace engine {

// A component that the rest of the game reaches through Instance, which is null while the scene holds none.
//     class MineController : public Singleton<MineController>
template <class Self, class Base = Component>
class Singleton : public Base {
public:
    static inline Self* Instance = nullptr;

    using Base::Base;
    ~Singleton() override {
        if (registered == this) Instance = nullptr;
    }

private:
    void OnAttached() override {
        Instance = static_cast<Self*>(this);
        registered = this;
    }

    static inline const Singleton* registered = nullptr;
};

}
