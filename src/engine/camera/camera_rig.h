#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/scene/system.h"

namespace engine {

class Catalog;
class World;

/// Knows which virtual cameras are enabled, and in what order they were.
class CameraRig final : public System {
public:
    void Add(VirtualCamera& camera) { m_cameras.emplace_back(camera); }
    void Remove(VirtualCamera& camera) { std::erase(m_cameras, Ref<VirtualCamera>(camera)); }

    /// The one that should be live. Empty when none is enabled.
    Ref<VirtualCamera> Foremost() const;

private:
    std::vector<Ref<VirtualCamera>> m_cameras;
};

void InstallCameraRig(World& world, Catalog& catalog);

}  // namespace engine
