#pragma once

#include "engine/scene/node.h"

namespace VorunGames::FXControllers {

/// The part of the torque that moves a control surface.
enum class MechanizationType { none, pitch, yaw, roll };

inline auto EnumNames(MechanizationType /*type*/) {
    return std::array{"none", "pitch", "yaw", "roll"};
}

/// How a set of control surfaces answers the torque.
struct SurfaceLinkage {
    MechanizationType main = MechanizationType::none;
    MechanizationType mix = MechanizationType::none;
    engine::Vec3 rotationAxis{1, 0, 0};
    float maxAttackAngle = 30;
};

std::vector<engine::Quat> LocalRotations(std::span<const engine::Ref<engine::Node>> surfaces);

/// Turns each surface from its rest rotation. Those ahead of and behind the centre move oppositely for pitch and yaw,
/// those left and right of it for roll.
void DeflectSurfaces(std::span<const engine::Ref<engine::Node>> surfaces,
                     const std::vector<engine::Quat>& restRotations, const SurfaceLinkage& linkage,
                     const engine::Vec3& torque);

}  // namespace VorunGames::FXControllers
