#pragma once

#include "local/radar/radar.h"
#include "tutorial/cameras/abstract_pools.h"

/// On while it has an aircraft.
class CamrigFollowViewController final : public AbstractCamrigCamerasPool {
public:
    static void Describe(engine::TypeBuilder<CamrigFollowViewController>& type);

    void OnControlTargetSet(const engine::Ref<engine::Node>& aircraft) override;
};

/// On while the aircraft that it started with navigates to a target.
class CamrigTargetTrackingViewController final : public AbstractCamrigCamerasPool {
public:
    static void Describe(engine::TypeBuilder<CamrigTargetTrackingViewController>& type);

    void OnTargetSet(const engine::Ref<engine::Node>& trackingTarget) { SwitchCamera(target, trackingTarget); }
    void OnTargetBreak() { DisableAllCameras(); }

private:
    void OnStarted() override;
    void OnLateFrame() override;

    engine::Ref<Navigation> m_navigation;
    engine::Ref<engine::Node> m_target;
};

/// On while the radar of the aircraft that it started with is locking or locked.
class CamrigTargetAttackViewController final : public AbstractCamrigCamerasPool {
public:
    engine::Ref<engine::Node> lookTarget;

    static void Describe(engine::TypeBuilder<CamrigTargetAttackViewController>& type);

    void OnTargetSet(const engine::Ref<engine::Node>& trackingTarget) { lookTarget = trackingTarget; }
    void OnTargetBreak() { lookTarget = nullptr; }
    void OnLocking(float /*locking*/) { SwitchCamera(target, lookTarget); }
    void OnLockingBreak() { DisableAllCameras(); }

private:
    void OnStarted() override;
    void OnLateFrame() override;

    engine::Ref<Radar> m_radar;
    bool m_locking = false;
};
