#pragma once

#include <typeinfo>

#include "engine/core/object.h"

namespace engine {

/// The places in a frame where systems work, in their order. World::RunFrame shows the hooks between them.
enum class Stage {
    Input,
    Pointer,
    Network,
    Loading,
    BeforeSteps,
    Simulation,  ///< Once in each physics step.
    AfterSteps,
    Animation,
    Particles,
    Visibility,
    Drawing,
    Sound,
    EndOfFrame,
};

/// A service of which the world has one. Systems outlive every node and asset.
class System : public Object {
public:
    /// Called at every stage, in the order of installation.
    virtual void Run(Stage /*stage*/) {}
};

namespace detail {

template <class T>
inline T* g_installed = nullptr;

[[noreturn]] void ThrowNotInstalled(const std::type_info& system);

}  // namespace detail

/// The world's system of that class.
template <class T>
T& Service() {
    if (detail::g_installed<T> == nullptr) {
        detail::ThrowNotInstalled(typeid(T));
    }
    return *detail::g_installed<T>;
}

}  // namespace engine
