/*
 * Draws a random starting point and direction for a particle, by the kind of shape; the direction
 * has unit length, and its speed is left to the caller.
 */
#include "engine/particles/emitter_shape.h"

#include "engine/content/type_builder.h"
#include "engine/core/random.h"

namespace engine {
namespace {

Vec3 AnyWayAcross() {
    const float turn = Random::Range(0, 2 * kPi);
    return {std::cos(turn), std::sin(turn), 0};
}

/// A ray of the cone, `reach` of the way from its axis to its rim.
Ray FromCone(const EmitterShape& cone, float reach) {
    const Vec3 across = AnyWayAcross();
    // The lean grows with the distance from the axis: at an angle of 30, a ray halfway to the rim
    // leans 15 degrees.
    const float lean = cone.angle * reach * kDegToRad;
    return {cone.offset + across * (cone.radius * reach), across * std::sin(lean) + kForward * std::cos(lean)};
}

Ray FromSphere(const EmitterShape& sphere) {
    // An even draw of z spreads the directions evenly over the sphere; an even draw of the angle
    // would crowd the poles.
    const float z = Random::Range(-1, 1);
    const Vec3 direction = AnyWayAcross() * std::sqrt(1 - z * z) + kForward * z;
    // The cube root fills the volume evenly: a draw of 0.125 gives half the radius, which holds an
    // eighth of it.
    return {sphere.offset + direction * (sphere.radius * std::cbrt(Random::Value())), direction};
}

Ray FromBox(const EmitterShape& box) {
    const Vec3 place{Random::Value(), Random::Value(), Random::Value()};
    return {box.offset + (place - 0.5F) * box.size, kForward};
}

}  // namespace

void EmitterShape::Describe(TypeBuilder<EmitterShape>& type) {
    type.Field("kind", &EmitterShape::kind)
        .Field("angle", &EmitterShape::angle)
        .Field("radius", &EmitterShape::radius)
        .Field("size", &EmitterShape::size)
        .Field("offset", &EmitterShape::offset);
}

Ray EmitterShape::RandomLaunch() const {
    switch (kind) {
        case Kind::Ring:
            return FromCone(*this, 1);
        case Kind::Sphere:
            return FromSphere(*this);
        case Kind::Box:
            return FromBox(*this);
        case Kind::Cone:
            break;
    }
    // The square root fills the disc evenly: a draw of 0.25 gives half the radius, which holds a
    // quarter of the area.
    return angle == 0 && radius == 0 ? Ray{offset, kForward} : FromCone(*this, std::sqrt(Random::Value()));
}

}  // namespace engine
