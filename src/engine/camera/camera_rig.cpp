/*
 * Picks which enabled virtual camera should be live, and sets up the camera systems and component
 * types for a world.
 */
#include "engine/camera/camera_rig.h"

#include "engine/camera/camera_brain.h"
#include "engine/camera/follow_zoom.h"
#include "engine/camera/ground_clearance.h"
#include "engine/camera/impulse.h"
#include "engine/camera/target_group.h"
#include "engine/content/catalog.h"
#include "engine/scene/world.h"

namespace engine {

Ref<VirtualCamera> CameraRig::Foremost() const {
    Ref<VirtualCamera> foremost;
    for (const Ref<VirtualCamera>& camera : m_cameras) {
        // `>=` lets the later entry win a tie: priorities 10, 20 and 20 give the third camera.
        if (!foremost || camera->priority >= foremost->priority) {
            foremost = camera;
        }
    }
    return foremost;
}

void InstallCameraRig(World& world, Catalog& catalog) {
    world.Install<CameraRig>();
    world.Install<ImpulseManager>();
    catalog.Add<VirtualCamera, CameraBrain, TargetGroup, FollowZoom, GroundClearance, ImpulseSource>();
}

}  // namespace engine
