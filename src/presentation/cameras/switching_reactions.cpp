/*
 * Reacts to camera switches by playing clips, changing the main camera's layers or running
 * particles. OnCameraActiated filters the event down to switches that involve its own node, then
 * calls React with the direction. The layers reaction alone spreads over several frames, in a
 * routine that a later switch can cancel.
 */
#include "presentation/cameras/switching_reactions.h"

#include "engine/camera/camera_brain.h"

using engine::Node;
using engine::Ref;
using engine::VirtualCamera;
using Reaction = AbstractCamrigSwitchingReaction;
using Animation = CamrigSwitchingAnimationPlayer;
using Layers = CamrigSwitchingMainCameraLayers;
using Particles = CamrigSwitchingParticlesActivator;

void Reaction::Describe(engine::TypeBuilder<Reaction>& type) {
    type.Field("emptyFrom", &Reaction::emptyFrom).Method("OnCameraActiated", &Reaction::OnCameraActiated);
}

void Reaction::OnCameraActiated(const Ref<Node>& to, const Ref<Node>& from) {
    if (!to || (!from && !emptyFrom)) {
        return;
    }
    // Comes before the check for the own node, so a switch between two other cameras also cancels
    // a layer change that still waits for its blend.
    StopAllRoutines();
    const Ref<Node> own = node();
    if (to == own || from == own) {
        React(to == own, from);
    }
}

void Animation::Describe(engine::TypeBuilder<Animation>& type) {
    type.Base<Reaction>().Field("animation", &Animation::m_animation).Field("invert", &Animation::invert);
}

void Animation::React(bool entering, const Ref<Node>& /*from*/) {
    // Entering plays clip 0 and leaving clip 1; with invert set, entering gives 1 and leaving 0.
    m_animation->PlayAt(entering != invert ? 0 : 1);
}

void Layers::Describe(engine::TypeBuilder<Layers>& type) {
    type.Base<Reaction>().Field("activated", &Layers::activated);
}

void Layers::OnStarted() {
    m_camera = engine::Camera::Main();
    // Read once at the start, before this reaction has changed the mask, and put back whenever the
    // camera is left.
    m_default = m_camera->cullingMask;
}

void Layers::React(bool entering, const Ref<Node>& from) {
    if (entering) {
        StartRoutine(ActivateAfterBlend(from));
    } else {
        m_camera->cullingMask = m_default;
    }
}

// Takes `from` by value, since a reference could dangle once the coroutine has been suspended.
engine::Routine Layers::ActivateAfterBlend(Ref<Node> from) {
    const Ref<engine::CameraBrain> brain = m_camera->Find<engine::CameraBrain>();
    const Ref<VirtualCamera> own = Find<VirtualCamera>();
    const Ref<VirtualCamera> before = from ? from->Find<VirtualCamera>() : nullptr;
    while (!brain->IsLive(own) || brain->IsLiveInBlend(before)) {
        co_yield engine::NextFrame();
    }
    m_camera->cullingMask = activated;
}

void Particles::Describe(engine::TypeBuilder<Particles>& type) {
    type.Base<Reaction>().Field("particles", &Particles::particles).Field("invert", &Particles::invert);
}

void Particles::React(bool entering, const Ref<Node>& /*from*/) {
    if (entering != invert) {
        particles->Play();
    } else {
        particles->Stop();
    }
}
