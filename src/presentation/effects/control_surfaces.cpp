/*
 * Turns control surfaces by the torque. LocalRotations captures the rest pose and DeflectSurfaces
 * takes it back at each call, so angles are measured from rest and do not build up.
 */
#include "presentation/effects/control_surfaces.h"

namespace VorunGames::FXControllers {

using engine::Node;
using engine::Ref;
using engine::Vec3;

namespace {

/// In -1..1, for a surface at that place.
float Deflection(MechanizationType type, const Vec3& torque, const Vec3& place) {
    const auto sided = [](float value, float side) { return engine::Clamp(side < 0 ? -value : value, -1, 1); };
    switch (type) {
        case MechanizationType::pitch:
            // Pitch takes -z where yaw takes z: a positive torque.x gives a surface at z = -2 a
            // positive value and one at z = 3 a negative one.
            return sided(torque.x, -place.z);
        case MechanizationType::yaw:
            return sided(torque.y, place.z);
        case MechanizationType::roll:
            return sided(torque.z, place.x);
        case MechanizationType::none:
            break;
    }
    return 0;
}

}  // namespace

std::vector<engine::Quat> LocalRotations(std::span<const Ref<Node>> surfaces) {
    std::vector<engine::Quat> rotations;
    rotations.reserve(surfaces.size());
    for (const Ref<Node>& surface : surfaces) {
        rotations.push_back(surface->localRotation());
    }
    return rotations;
}

void DeflectSurfaces(std::span<const Ref<Node>> surfaces, const std::vector<engine::Quat>& restRotations,
                     const SurfaceLinkage& linkage, const Vec3& torque) {
    for (std::size_t i = 0; i < surfaces.size(); ++i) {
        const Vec3& place = surfaces[i]->localPosition();
        const float both = Deflection(linkage.main, torque, place) + Deflection(linkage.mix, torque, place);
        // Shares of 0.8 and 0.6 add up to 1.4, which is cut to 1 and gives the full
        // maxAttackAngle.
        const float angle = engine::Clamp(both, -1, 1) * linkage.maxAttackAngle;
        // Rest rotations are matched by index, and at() throws if there are fewer of them than
        // surfaces.
        surfaces[i]->SetLocalRotation(restRotations.at(i) * engine::AngleAxis(angle, linkage.rotationAxis));
    }
}

}  // namespace VorunGames::FXControllers
