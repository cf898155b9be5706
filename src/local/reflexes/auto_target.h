#pragma once

#include "local/hull/observable_collection.h"
#include "local/reflexes/reflex.h"

/// Picks the nearest enemy whenever there is no target, and lets go of one with which nothing has happened for a while.
class AutoTarget final : public Reflex {
public:
    engine::Ref<ObservableCollection> targets;
    float holdTime = 15;  ///< Seconds from the last round, launch or change of the radar's status.
    bool block = false;

    static void Describe(engine::TypeBuilder<AutoTarget>& type);

    /// Takes the nearest enemy at once, if there is one, and holds it without a time limit.
    void UpdateTarget();

private:
    void OnCreated() override;
    void OnEnabled() override;
    void OnDisabled() override { StopAllRoutines(); }
    void OnFrame() override;

    engine::Ref<engine::Node> NearestEnemy() const;
    void PickTarget();
    engine::Routine Hold();
    void RenewHold() { m_holdStart = engine::Clock::Now(); }

    bool m_hasTarget = true;
    float m_holdStart = 0;
};
