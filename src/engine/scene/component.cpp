#include "engine/scene/component.h"

#include "engine/scene/world.h"

namespace engine {

void Component::SetEnabled(bool enabled) {
    if (m_enabled != enabled) {
        m_enabled = enabled;
        World::Current().lifeCycle().Refresh(*this);
    }
}

RoutineId Component::StartRoutine(const Wait& routineOrStep) {
    return World::Current().scheduler().Start(*this, routineOrStep);
}

void Component::StopRoutine(RoutineId routine) {
    World::Current().scheduler().Stop(*this, routine);
}

void Component::StopAllRoutines() {
    World::Current().scheduler().StopAll(*this);
}

void Destroy(const Ref<Object>& object) {
    World::Current().DestroyLater(object);
}

}  // namespace engine
