#pragma once

#include "engine/prelude.h"
#include "foundation/spawners/spawn_provider.h"
#include "presentation/cameras/camera_ring.h"

namespace VorunGames::Camrig {

class ICamerasPool {
public:
    virtual ~ICamerasPool() = default;

    /// Throws before the first switch.
    virtual engine::VirtualCamera& CurrentCamera() const = 0;
    virtual void DisableAllCameras() = 0;

    /// Goes on to the next camera. A target that is left out stays what that camera had.
    virtual void SwitchCamera(const engine::Ref<engine::Node>& follow, const engine::Ref<engine::Node>& lookAt) = 0;
};

/// One view: copies of an authored virtual camera, which take turns.
class CamrigCamerasPool final : public engine::Component, public ICamerasPool, public Spawners::SpawnProvider {
public:
    engine::Ref<engine::Node> original;
    int capacity = 4;

    static void Describe(engine::TypeBuilder<CamrigCamerasPool>& type);

    engine::VirtualCamera& CurrentCamera() const override { return m_ring.current(); }
    void DisableAllCameras() override { m_ring.DisableAll(); }
    void SwitchCamera(const engine::Ref<engine::Node>& follow, const engine::Ref<engine::Node>& lookAt) override;

private:
    void OnCreated() override;

    CameraRing m_ring{-1};
};

}  // namespace VorunGames::Camrig
