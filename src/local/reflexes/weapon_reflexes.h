#pragma once

#include "local/reflexes/reflex.h"
#include "local/weapons/counter_measure.h"
#include "local/weapons/launcher.h"
#include "local/weapons/shooter.h"

/// Holds the gun's trigger while the nose is on a target in gun range.
class AutoGun final : public Reflex {
public:
    static void Describe(engine::TypeBuilder<AutoGun>& type);

private:
    void OnCreated() override;
    void OnEnabled() override { m_aimed = false; }
    void OnDisabled() override { m_shooter->Disable(); }
    void OnPhysicsStep() override;

    engine::Ref<Shooter> m_shooter;
    bool m_aimed = false;
};

/// Launches a missile, one at a time, at a locked target beyond gun range.
class AutoLaunch final : public Reflex {
public:
    float maxDelayBetweenLaunch = 5;

    static void Describe(engine::TypeBuilder<AutoLaunch>& type);

private:
    void OnCreated() override;
    void OnEnabled() override { m_aimed = m_blocked = false; }
    void OnLateFrame() override;

    bool IsAimed() const;
    engine::Routine Block();

    engine::Ref<Launcher> m_launcher;
    bool m_aimed = false;
    bool m_blocked = false;
};

/// Fires flares when a heat-seeker locks on.
class AutoCounterMeasure final : public Reflex {
private:
    void OnCreated() override;
    void OnEnabled() override { m_threatened = false; }
    void OnDisabled() override { m_dispenser->Disable(); }
    void OnLateFrame() override;

    engine::Ref<CounterMeasure> m_dispenser;
    bool m_threatened = false;
};
