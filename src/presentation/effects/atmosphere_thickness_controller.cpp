/*
 * Puts a copy of the current sky material in place at the start, then sets the copy's thickness
 * and the fog colour in late frames from the main camera's height. The original material is not
 * written to, and goes back on destruction if the copy is still the current sky.
 */
#include "presentation/effects/atmosphere_thickness_controller.h"

#include "engine/render/camera.h"
#include "engine/render/environment.h"

using engine::Environment;

void AtmosphereThicknessController::Describe(engine::TypeBuilder<AtmosphereThicknessController>& type) {
    type.Field("maxAltitude", &AtmosphereThicknessController::maxAltitude)
        .Field("thickness", &AtmosphereThicknessController::thickness)
        .Field("color", &AtmosphereThicknessController::color);
}

void AtmosphereThicknessController::OnStarted() {
    m_source = Environment::Current().sky;
    m_copy = m_source->Copy();
    Environment::Current().sky = m_copy;
}

void AtmosphereThicknessController::OnLateFrame() {
    if (m_camera) {
        // With a maxAltitude of 8000, a camera at height 2000 reads both at 0.25. Zero would
        // divide by zero, so it reads them at 0.
        const float altitude = maxAltitude != 0 ? m_camera->position().y / maxAltitude : 0;
        m_copy->SetFloat("_AtmosphereThickness", thickness.Evaluate(altitude));
        Environment::Current().fogColor = color.Evaluate(altitude);
    } else if (const engine::Ref<engine::Camera> camera = engine::Camera::Main()) {
        m_camera = camera->node();
    }
}

void AtmosphereThicknessController::OnDestroyed() {
    // By now another scene's surroundings may be the current ones, and their sky is not ours to replace.
    if (m_copy && Environment::Current().sky == m_copy) {
        Environment::Current().sky = m_source;
    }
    engine::Destroy(m_copy);
}
