/*
 * Holds the settings and state through which impulses reach a camera or a rigidbody. A subclass of
 * the body listener chooses when and where to call Feel, while the base keeps the last sample and
 * turns it into pushes on physics steps.
 */
#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

namespace VorunGames::Camrig {

/// Shakes its camera by the global impulses, wherever it is.
class CamrigGlobalImpulseListener final : public engine::CameraExtension {
public:
    engine::CameraStage m_ApplyAfter = engine::CameraStage::Aim;
    int m_ChannelMask = 1;
    float m_Gain = 1;

    static void Describe(engine::TypeBuilder<CamrigGlobalImpulseListener>& type);

private:
    void AfterStage(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                    float seconds) override;
};

/// Pushes the body at or above it against the impulse that it felt last.
class AbstractRigidbodyImpulseListener : public engine::Component {
public:
    // Starts with no channel bit set, while the global listener starts with the lowest one.
    int channelMask = 0;
    float gain;

    static void Describe(engine::TypeBuilder<AbstractRigidbodyImpulseListener>& type);

protected:
    explicit AbstractRigidbodyImpulseListener(float defaultGain) : gain(defaultGain) {}

    void Feel(const engine::Vec3& point, float positionGain, float rotationGain);

private:
    void OnCreated() override { m_rigidbody = FindInParents<engine::Rigidbody>(); }
    // Drops the sample from before a disabling, so that the first physics steps do not push with
    // an old impulse.
    void OnEnabled() override { m_impulsePosLastFrame = m_impulseRotLastFrame = {}; }
    void OnPhysicsStep() override;

    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Vec3 m_impulsePosLastFrame;
    engine::Vec3 m_impulseRotLastFrame;
};

class CamrigRigidbodyImpulseListener final : public AbstractRigidbodyImpulseListener {
public:
    CamrigRigidbodyImpulseListener() : AbstractRigidbodyImpulseListener(1) {}

private:
    // Samples at its own node, with one gain for both the movement and the turn.
    void OnFrame() override { Feel(node().position(), gain, gain); }
};

}  // namespace VorunGames::Camrig
