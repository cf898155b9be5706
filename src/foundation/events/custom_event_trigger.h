#pragma once

#include "engine/prelude.h"

namespace VorunGames::Utils {

/// Gives a list of bindings a name, so that several buttons or clips can run it.
class CustomEventTrigger final : public engine::Component {
public:
    engine::Signal<> e;

    static void Describe(engine::TypeBuilder<CustomEventTrigger>& type) {
        type.Field("e", &CustomEventTrigger::e).Method("Trigger", &CustomEventTrigger::Trigger);
    }

    void Trigger() { e.Invoke(); }
};

}  // namespace VorunGames::Utils
