#pragma once

#include "engine/prelude.h"

/// Waits for anything to enter the trigger on its node.
class CheckPointTrigger final : public engine::Component, public engine::Step {
    engine::Routine Process() override;
    void OnTriggerEntered(engine::Collider& /*other*/) override { m_triggered = true; }

    bool m_triggered = false;
};

/// Hides its own node, or shows it again.
class CheckPointSwitcher final : public engine::Component, public engine::Step {
    engine::Routine Process() override;
};

/// Shows a course of checkpoints, laid out from where `target` is and along its heading; the next run hides it.
class CheckPointsController final : public engine::Component, public engine::Step {
public:
    engine::Ref<engine::Node> target;
    engine::Ref<engine::Node> checkPoints;

    static void Describe(engine::TypeBuilder<CheckPointsController>& type);

private:
    engine::Routine Process() override;
    void OnCreated() override { Hide(); }
    void OnDestroyed() override { Hide(); }
    void Hide();
};

/// Moves its node ahead of the player, a little to one side, and to a safe height.
class CheckPointInforntPlacer final : public engine::Component, public engine::Step {
public:
    std::string playerTag = "Player";
    float distance = 500;
    float angle = 30;  ///< The full width of the fan.
    float minHeight = 1500;
    float maxHeight = 5000;

    static void Describe(engine::TypeBuilder<CheckPointInforntPlacer>& type);

    /// Does it outside any list.
    void PPp() { StartRoutine(Process()); }

private:
    engine::Routine Process() override;
};

/// Moves its node beside the camera, facing the same way, so that what spawns there flies into view.
class TurtorialTargetSpawnPointPlacer final : public engine::Component, public engine::Step {
public:
    static constexpr std::string_view cameraTag = "MainCamera";

    float up = 50;
    float right = 50;

    static void Describe(engine::TypeBuilder<TurtorialTargetSpawnPointPlacer>& type);

    /// Does it outside any list.
    void PPp() { StartRoutine(Process()); }

private:
    engine::Routine Process() override;
};
