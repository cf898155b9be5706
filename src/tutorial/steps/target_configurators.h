#pragma once

#include "engine/prelude.h"

/// A step that brings an enemy aircraft in near the player and sets it up for a lesson; the next run takes it away.
class AbstractTargetConfigurator : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;          ///< The player's aircraft.
    engine::Ref<engine::Node> targetTemplate;  ///< The enemy, which waits inactive in the scene.

    static void Describe(engine::TypeBuilder<AbstractTargetConfigurator>& type);

protected:
    /// In the player's frame.
    struct Placement {
        engine::Vec3 offset;
        float turn;
    };

    virtual Placement placement() const = 0;
    virtual void Configure(engine::Node& aircraft) const = 0;

private:
    engine::Routine Process() override;
};

/// A slow but agile enemy that crosses far ahead.
class TargetSpawner final : public AbstractTargetConfigurator {
    Placement placement() const override { return {{-500, -500, 3000}, -90}; }
    void Configure(engine::Node& aircraft) const override;
};

/// A clumsy enemy that does not fight back.
class WeakTargetSpawner final : public AbstractTargetConfigurator {
    Placement placement() const override { return {{0, -200, 2000}, -30}; }
    void Configure(engine::Node& aircraft) const override;
};

/// An enemy on the tail of the player, with harmless missiles that it keeps until it is told.
class TargetCounterMeasureConfigurator final : public AbstractTargetConfigurator {
    Placement placement() const override { return {{-500, -500, -3000}, 0}; }
    void Configure(engine::Node& aircraft) const override;
};

/// An enemy far ahead that chooses no target: something to launch missiles at.
class TargetMissileAttackConfigurator final : public AbstractTargetConfigurator {
    Placement placement() const override { return {{-500, -500, 3000}, 45}; }
    void Configure(engine::Node& aircraft) const override;
};
