#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

/// Destroys the hull beside it just short of an obstacle ahead, or when its time is up: a missile's fuse.
class ObstacleDetonator final : public engine::Component {
public:
    engine::LayerMask layerMask;
    float distance = 1;  ///< How far short.
    float radius = 1;    ///< Despite its name, the diameter of the sphere that feels ahead.
    float maxTime = 10;

    static void Describe(engine::TypeBuilder<ObstacleDetonator>& type);

private:
    void OnCreated() override { m_rigidbody = FindInParents<engine::Rigidbody>(); }
    void OnEnabled() override { StartRoutine(CountDown()); }
    void OnDisabled() override { StopAllRoutines(); }
    void OnPhysicsStep() override;

    engine::Routine CountDown();
    void SelfDestruct();

    engine::Ref<engine::Rigidbody> m_rigidbody;
};
