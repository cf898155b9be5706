#pragma once

#include "engine/animation/clip_player.h"
#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"

/// Acts when the virtual camera on its node becomes live, and when another takes over. Content binds OnCameraActiated
/// to the brain's event.
class AbstractCamrigSwitchingReaction : public engine::Component {
public:
    bool emptyFrom = false;  ///< Whether it also acts when no camera was live before.

    static void Describe(engine::TypeBuilder<AbstractCamrigSwitchingReaction>& type);

    void OnCameraActiated(const engine::Ref<engine::Node>& to, const engine::Ref<engine::Node>& from);

private:
    virtual void React(bool entering, const engine::Ref<engine::Node>& from) = 0;
};

/// Plays the first clip on entering and the second on leaving.
class CamrigSwitchingAnimationPlayer final : public AbstractCamrigSwitchingReaction {
public:
    engine::Ref<engine::ClipPlayer> m_animation;
    bool invert = false;

    static void Describe(engine::TypeBuilder<CamrigSwitchingAnimationPlayer>& type);

private:
    void React(bool entering, const engine::Ref<engine::Node>& from) override;
};

/// The main camera shows the layers `activated` from the end of the blend to this camera until it is left.
class CamrigSwitchingMainCameraLayers final : public AbstractCamrigSwitchingReaction {
public:
    engine::LayerMask activated;

    static void Describe(engine::TypeBuilder<CamrigSwitchingMainCameraLayers>& type);

private:
    void OnStarted() override;
    void React(bool entering, const engine::Ref<engine::Node>& from) override;
    engine::Routine ActivateAfterBlend(engine::Ref<engine::Node> from);

    engine::Ref<engine::Camera> m_camera;
    engine::LayerMask m_default;
};

/// Plays the particles on entering and stops them on leaving.
class CamrigSwitchingParticlesActivator final : public AbstractCamrigSwitchingReaction {
public:
    engine::Ref<engine::ParticleSystem> particles;
    bool invert = false;

    static void Describe(engine::TypeBuilder<CamrigSwitchingParticlesActivator>& type);

private:
    void React(bool entering, const engine::Ref<engine::Node>& from) override;
};
