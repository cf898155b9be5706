#pragma once

#include "engine/prelude.h"

/// Deflects control surfaces by the torque that it is given, while the renderer beside it is visible.
class WingsMechanization final : public engine::Component {
public:
    enum class MechanizationType { none, pitch, yaw, roll };
    friend auto EnumNames(MechanizationType /*type*/) { return std::array{"none", "pitch", "yaw", "roll"}; }

    engine::Vec3 torque;
    std::vector<engine::Ref<engine::Node>> mechanizationElements;
    MechanizationType main = MechanizationType::none;
    MechanizationType mix = MechanizationType::none;
    engine::Vec3 rotationAxis = engine::kRight;
    float maxAttackAngle = 30;

    static void Describe(engine::TypeBuilder<WingsMechanization>& type);

    void OnDefaults();

private:
    void OnCreated() override;
    void OnFrame() override;
    void OnVisibilityChanged(bool visible) override { SetEnabled(visible); }

    std::vector<engine::Quat> m_initialRotations;
};
