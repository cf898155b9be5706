/*
 * Applies sampled impulses in two ways: straight to a camera's state, or as opposing accelerations
 * on a rigidbody. The camera path samples at the shared global point during one chosen stage. On
 * the body path Feel stores a sample and OnPhysicsStep applies it, so sampling and physics may run
 * at different rates.
 */
#include "presentation/cameras/impulse_listeners.h"

#include "presentation/cameras/impulse_sources.h"

namespace VorunGames::Camrig {

using Global = CamrigGlobalImpulseListener;
using Body = AbstractRigidbodyImpulseListener;

void Global::Describe(engine::TypeBuilder<Global>& type) {
    type.Field("applyAfter", &Global::m_ApplyAfter)
        .Field("channelMask", &Global::m_ChannelMask)
        .Field("gain", &Global::m_Gain);
}

void Global::AfterStage(engine::VirtualCamera& /*camera*/, engine::CameraStage stage, engine::CameraState& state,
                        float /*seconds*/) {
    if (stage != m_ApplyAfter) {
        return;
    }
    if (const auto impulse = engine::Service<engine::ImpulseManager>().Sample(kGlobalImpulsePoint, m_ChannelMask)) {
        state.positionCorrection -= impulse->position * m_Gain;
        // The negative share asks for a turn opposite to the impulse, to match the subtracted
        // position.
        state.orientationCorrection *= engine::Slerp({}, impulse->rotation, -m_Gain);
    }
}

void Body::Describe(engine::TypeBuilder<Body>& type) {
    type.Field("channelMask", &Body::channelMask).Field("gain", &Body::gain);
}

void Body::Feel(const engine::Vec3& point, float positionGain, float rotationGain) {
    if (const auto impulse = engine::Service<engine::ImpulseManager>().Sample(point, channelMask)) {
        // An impulse position of (0, 2, 0) with a positionGain of 0.5 is kept as (0, 1, 0), and
        // OnPhysicsStep then applies (0, -1, 0).
        m_impulsePosLastFrame = impulse->position * positionGain;
        m_impulseRotLastFrame = engine::SignedEulerAngles(engine::Slerp({}, impulse->rotation, rotationGain));
    }
}

void Body::OnPhysicsStep() {
    m_rigidbody->AddAcceleration(-m_impulsePosLastFrame);
    m_rigidbody->AddAngularAcceleration(-m_impulseRotLastFrame);
}

}  // namespace VorunGames::Camrig
