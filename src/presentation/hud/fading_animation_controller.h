#pragma once

#include "engine/particles/particle_system.h"
#include "engine/prelude.h"
#include "engine/render/camera.h"
#include "engine/render/light.h"
#include "engine/render/mesh_renderer.h"

/// A step that melts the setting below it into the fog, and at its next run brings it back.
/// What is positive goes with the setting, and what is negative comes in its place.
class FadingAnimationController final : public engine::Component, public engine::Step {
public:
    /// The first two opacity keys of their colour over lifetime are overwritten.
    std::vector<engine::Ref<engine::ParticleSystem>> positiveParticles;
    std::vector<engine::Ref<engine::ParticleSystem>> negativeParticles;
    std::vector<engine::Ref<engine::Light>> positiveLight;
    std::vector<engine::Ref<engine::Light>> negativeLight;
    engine::Color regularCamColor;
    engine::Color fadeCamColor;
    engine::Color targetFogColor;
    engine::Ref<engine::Material> spot;                  ///< Optional. As opaque as the setting is faded.
    std::vector<engine::Ref<engine::Node>> hideObjects;  ///< Switched as a fade begins.
    float duration = 1;
    bool active = false;  ///< Faded, or on its way there.

    static void Describe(engine::TypeBuilder<FadingAnimationController>& type);

private:
    void OnCreated() override;
    void OnDestroyed() override { Apply(0); }
    engine::Routine Process() override;
    void ShowMeshes(bool shown) const;
    void Apply(float fading);

    std::vector<engine::Ref<engine::MeshRenderer>> m_meshRenderers;
    std::vector<float> m_positiveLightIntensity;
    std::vector<float> m_negativeLightIntensity;
    engine::Ref<engine::Camera> m_cam;
    engine::Color m_initFogColor;
    float m_fading = 0;
};
