#pragma once

#include <memory>

#include "engine/core/ref.h"

namespace engine {

class CloneMap;

/// Something that content asks to be done to an object: call a described method, or set a described field.
class Action {
public:
    virtual ~Action() = default;

    /// `eventArguments` points at the arguments of the event, whose types were checked when content was loaded.
    virtual void Run(Object& target, const void* const* eventArguments) const = 0;

    /// This action for a cloned tree, or null when it holds no reference and serves as it is.
    virtual std::shared_ptr<const Action> Remapped(const CloneMap& /*map*/) const { return nullptr; }
};

/// An action and its object, as authored.
struct Binding {
    Ref<Object> target;
    std::shared_ptr<const Action> action;

    /// Does nothing once the target is gone.
    void Run(const void* const* eventArguments = nullptr) const {
        if (Object* object = target.get()) {
            action->Run(*object, eventArguments);
        }
    }
};

}  // namespace engine
