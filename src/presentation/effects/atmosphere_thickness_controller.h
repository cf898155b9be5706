#pragma once

#include "engine/prelude.h"
#include "engine/render/material.h"

/// Thins the sky and tints the fog as the main camera climbs. It works on a copy of the sky's material.
class AtmosphereThicknessController final : public engine::Component {
public:
    float maxAltitude = 0;

    /// Both are read at the camera's altitude as a share of `maxAltitude`.
    engine::Curve thickness;
    engine::Gradient color;

    static void Describe(engine::TypeBuilder<AtmosphereThicknessController>& type);

    void OnStarted() override;
    void OnLateFrame() override;
    void OnDestroyed() override;

private:
    engine::Ref<engine::Material> m_source;
    engine::Ref<engine::Material> m_copy;
    engine::Ref<engine::Node> m_camera;
};
