#pragma once

#include "engine/prelude.h"

/// Keeps its node where it stood, relative to `source`, at the moment it was enabled.
class TransformAnchor final : public engine::Component {
public:
    engine::Ref<engine::Node> source;
    bool syncRotation = false;
    engine::Vec3 localAnchorPos;
    engine::Quat localAnchorRot;

    static void Describe(engine::TypeBuilder<TransformAnchor>& type);

    void OnEnabled() override;
    void OnLateFrame() override;
};
