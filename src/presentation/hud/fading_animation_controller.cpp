/*
 * Fades a setting out or in by driving materials, particles, lights, fog and camera background
 * from one number, 0 for the full setting and 1 for faded. OnCreated records the starting fog
 * colour and light intensities, from which Apply works out each state. Each run of Process flips
 * the direction and ramps that number. Whatever can only be on or off is switched before or after
 * the ramp.
 */
#include "presentation/hud/fading_animation_controller.h"

#include "engine/render/environment.h"
#include "presentation/hud/ramp.h"

using engine::Environment;
using engine::Ref;

namespace {

std::vector<float> Intensities(const std::vector<Ref<engine::Light>>& lights) {
    std::vector<float> intensities;
    intensities.reserve(lights.size());
    for (const Ref<engine::Light>& light : lights) {
        intensities.push_back(light->intensity);
    }
    return intensities;
}

void Dim(const std::vector<Ref<engine::Light>>& lights, const std::vector<float>& intensities, float share) {
    for (std::size_t index = 0; index < lights.size(); ++index) {
        // The share applies to the recorded intensity, not the present one, so repeated calls do
        // not compound. The lists must not grow after creation, as at() throws for a light without
        // a record.
        lights[index]->intensity = intensities.at(index) * share;
    }
}

void SetOpacity(const std::vector<Ref<engine::ParticleSystem>>& systems, float opacity) {
    for (const Ref<engine::ParticleSystem>& system : systems) {
        // It has to be a reference, or the new opacity would go to a copy. Each system needs at
        // least two alpha keys, since at() throws otherwise.
        auto& keys = system->colorOverLifetime.alphaKeys;
        keys.at(0).alpha = keys.at(1).alpha = opacity;
    }
}

}  // namespace

void FadingAnimationController::Describe(engine::TypeBuilder<FadingAnimationController>& type) {
    type.Field("positiveParticles", &FadingAnimationController::positiveParticles)
        .Field("negativeParticles", &FadingAnimationController::negativeParticles)
        .Field("positiveLight", &FadingAnimationController::positiveLight)
        .Field("negativeLight", &FadingAnimationController::negativeLight)
        .Field("regularCamColor", &FadingAnimationController::regularCamColor)
        .Field("fadeCamColor", &FadingAnimationController::fadeCamColor)
        .Field("targetFogColor", &FadingAnimationController::targetFogColor)
        .Field("spot", &FadingAnimationController::spot)
        .Field("hideObjects", &FadingAnimationController::hideObjects)
        .Field("duration", &FadingAnimationController::duration)
        .Field("active", &FadingAnimationController::active);
}

void FadingAnimationController::OnCreated() {
    // Renderers added below the node later are neither faded nor hidden, as the list is gathered
    // only here.
    m_meshRenderers = node().FindAllInChildren<engine::MeshRenderer>();
    m_initFogColor = Environment::Current().fogColor;
    m_positiveLightIntensity = Intensities(positiveLight);
    m_negativeLightIntensity = Intensities(negativeLight);
}

engine::Routine FadingAnimationController::Process() {
    active = !active;
    // The direction is kept in a local because active is public and could change while the ramp
    // runs, yet the code after the ramp must finish the same fade.
    const bool fades = active;
    // On the way back the meshes have to be visible before the ramp, or the setting would pop in
    // at its end. On the way out they are hidden only after it, when they have faded completely.
    if (!fades) {
        Environment::Current().fogMode = engine::FogMode::ExponentialSquared;
        ShowMeshes(true);
    }
    for (const Ref<engine::Node>& hidden : hideObjects) {
        hidden->SetActive(!fades);
    }
    // The main camera may differ from run to run, so it is fetched each time. Apply copes with
    // there being none.
    m_cam = engine::Camera::Main();

    // The ramp is given the last value applied, so a fade begins from where the previous one left
    // the setting.
    const engine::Routine ramp = presentation::Ramp<FadingAnimationController>(this, &FadingAnimationController::Apply,
                                                                               m_fading, fades ? 1 : 0, duration);
    co_yield ramp;

    if (fades) {
        Environment::Current().fogMode = engine::FogMode::Linear;
        ShowMeshes(false);
    }
}

void FadingAnimationController::ShowMeshes(bool shown) const {
    for (const Ref<engine::MeshRenderer>& renderer : m_meshRenderers) {
        renderer->SetEnabled(shown);
    }
}

// At 0.25, a positive light recorded at 2 shines at 1.5 and a negative one recorded at 2 at 0.5.
// OnDestroyed passes 0, which brings back the recorded fog colour and positive lights.
void FadingAnimationController::Apply(float fading) {
    m_fading = fading;
    for (const Ref<engine::MeshRenderer>& renderer : m_meshRenderers) {
        for (const Ref<engine::Material>& material : renderer->materials) {
            material->SetFloat("_Fader", fading);
        }
    }
    SetOpacity(positiveParticles, 1 - fading);
    SetOpacity(negativeParticles, fading);
    Dim(positiveLight, m_positiveLightIntensity, 1 - fading);
    Dim(negativeLight, m_negativeLightIntensity, fading);
    Environment::Current().fogColor = Lerp(m_initFogColor, targetFogColor, fading);
    if (m_cam) {
        m_cam->background = Lerp(regularCamColor, fadeCamColor, fading);
    }
    if (spot) {
        spot->color.a = fading;
    }
}
