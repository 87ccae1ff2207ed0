#pragma once

namespace platform {

// The base of every interface to the device or to an outside service. Whatever implements the interface serves it for
// as long as it lives; the scene holds one implementation of each.
template <class Interface>
class Service {
public:
    static Interface& Get() { return static_cast<Interface&>(*current); }
    static bool Exists() { return current != nullptr; }

    Service(const Service&) = delete;
    Service& operator=(const Service&) = delete;

protected:
    Service() { current = this; }
    virtual ~Service() {
        if (current == this) current = nullptr;
    }

private:
    static inline Service* current = nullptr;
};

}
