#pragma once

#include "local/weapons/launcher.h"
#include "tutorial/cameras/abstract_pools.h"

/// On while the aircraft has missiles in flight. It frames them with the target that its radar has locked.
class CamrigMissilesTrackingCameraController final : public AbstractCamrigCameraGroupsPool {
public:
    engine::Ref<engine::Node> lookTarget;

    static void Describe(engine::TypeBuilder<CamrigMissilesTrackingCameraController>& type);

    void OnControlTargetSet(const engine::Ref<engine::Node>& aircraft) override;
    void OnTargetBreak();

private:
    void OnRadarStatus(Radar::Status status);
    void Refresh();

    engine::Ref<Launcher> m_launcher;
    engine::Ref<Radar> m_radar;
};
