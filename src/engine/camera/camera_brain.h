#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/core/signal.h"

namespace engine {

/// Gives the camera on its node the pose and field of view of the live virtual camera, late in each frame, and blends
/// when another takes over. A camera that is being blended away from keeps following its targets.
class CameraBrain final : public Component {
public:
    /// The brain on the main camera, if there is one.
    static Ref<CameraBrain> Main();

    static void Describe(TypeBuilder<CameraBrain>& type);

    float blendTime = 1;

    /// The nodes of the camera that became live and of the one before it, which may be none.
    Signal<Ref<Node>, Ref<Node>> onCameraActivated;

    /// These answer as of the brain's last late frame.
    Ref<VirtualCamera> liveCamera() const { return m_live; }
    bool isBlending() const { return m_shots.size() > 1; }

    /// Whether it is the live camera, or still has a share in a blend.
    bool IsLive(const Ref<VirtualCamera>& camera) const;
    bool IsLiveInBlend(const Ref<VirtualCamera>& camera) const { return isBlending() && IsLive(camera); }

    void OnLateFrame() override;

private:
    /// A camera that is being blended in over all the shots before it.
    struct Shot {
        Ref<VirtualCamera> camera;
        CameraState state;  ///< Kept for when the camera is gone.
        float duration = 0;
        float elapsed = 0;
        Quat turn;  ///< From the shots before it to this one. Its sign says which way round the blend goes.

        float weight() const;
    };

    void AdvanceShots();
    void ShowShots();

    Ref<VirtualCamera> m_live;
    std::vector<Shot> m_shots;
};

}  // namespace engine
