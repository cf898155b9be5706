/*
 * Passes a component's requests on to the current world, whose life cycle, scheduler and deferred
 * destruction do the work.
 */
#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    // Setting the same value again runs no hook. The flag changes first because Refresh reads it.
    if (m_enabled != enabled) {
        m_enabled = enabled;
        World::Current().lifeCycle().Refresh(*this);
    }
}

void Component::StartRoutine(const Wait& routineOrStep) {
    World::Current().scheduler().Start(*this, routineOrStep);
}

void Component::StopAllRoutines() {
    World::Current().scheduler().StopAll(*this);
}

void Destroy(const Ref<Object>& object) {
    World::Current().DestroyLater(object);
}

}  // namespace engine
