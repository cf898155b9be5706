#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/navigation/navigation_providers.h"
#include "foundation/execution_order.h"
#include "presentation/cameras/cameras_pool.h"

// Each decides when the view of one pool is on. Of the views that are on, the cameras' priority picks one.
namespace VorunGames::Camrig {

/// On while the hub holds an aircraft. Its pool is at or below it.
class CamrigCamerasPoolFollowSwitcher final : public Controls::AbstractControlTargetHandler {
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

    engine::Ref<ICamerasPool> m_camerasPool;
};

/// On while the hub's aircraft has a target, which the cameras look at. Its pool is at or above it.
class CamrigCamerasPoolTrackingTargetSwitcher final : public Controls::AbstractControlTargetHandler {
public:
    static void Describe(engine::TypeBuilder<CamrigCamerasPoolTrackingTargetSwitcher>& type) {
        type.ExecutionOrder(Order::kAfterDefault);
    }

private:
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnTarget(const engine::Ref<engine::Node>& target);
    void Release();

    engine::Ref<ICamerasPool> m_camerasPool;
    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<engine::Node> m_controlTarget;
};

/// On while the trigger is held with a target in range and ahead of the nose. Its pool is at or below it.
class CamrigCamerasPoolCloseRangeAimingSwitcher final : public Controls::AbstractControlTargetHandler {
public:
    static void Describe(engine::TypeBuilder<CamrigCamerasPoolCloseRangeAimingSwitcher>& type);

    void OnCannonActive();
    void OnCannonDeactive();

private:
    void OnCreated() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;
    void OnDistance(bool inRange) { Change(m_currentOnDistance, inRange); }
    void OnAlign(bool aligned) { Change(m_currentOnAlign, aligned); }
    void OnTarget(const engine::Ref<engine::Node>& target) { Change(m_currentTarget, target); }
    void Evaluate();
    void Release();

    template <class T>
    void Change(T& condition, const T& value) {
        if (condition != value) {
            condition = value;
            Evaluate();
        }
    }

    engine::Ref<ICamerasPool> m_camerasPool;
    engine::Ref<Navigation::IDistanceProvider> m_distanceProvider;
    engine::Ref<Navigation::IAligningProvider> m_aligningProvider;
    engine::Ref<Navigation::ITargetProvider> m_targetProvider;
    engine::Ref<engine::Node> m_controlTarget;
    engine::Ref<engine::Node> m_currentTarget;
    bool m_currentOnDistance = false;
    bool m_currentOnAlign = false;
    bool m_cannon = false;
};

}  // namespace VorunGames::Camrig
