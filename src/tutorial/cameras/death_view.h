#pragma once

#include "local/hull/hull_destruction.h"
#include "local/hull/observable_collection.h"
#include "tutorial/cameras/abstract_pools.h"

/// On from the explosion of the aircraft until Reset. It looks from the wreck at the killer, or at somebody alive.
class CamrigDeathCameraController final : public AbstractCamrigCamerasPool {
public:
    engine::Ref<ObservableCollection> collectiion;

    static void Describe(engine::TypeBuilder<CamrigDeathCameraController>& type);

    void OnControlTargetSet(const engine::Ref<engine::Node>& aircraft) override;
    void Reset();

private:
    void OnEnabled() override { m_isDeath = false; }
    void OnLateFrame() override;
    void OnHullDestroyed(const std::vector<Hull::Damage>& damages, const Hull::Damage& last);
    void OnExploded();

    engine::Ref<engine::Node> m_target;  ///< Who is being looked at.
    engine::Ref<Hull> m_hull;
    engine::Ref<HullDestruction> m_destr;
    bool m_isDeath = false;
};
