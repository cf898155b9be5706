/*
 * Leads a moving target by solving for the moment when a projectile can reach it. InterceptPoint
 * derives velocities from the positions stored by Remember, so Remember must run after it in a
 * step, or both velocities come out as zero.
 */
#include "aircraft/navigation/intercept.h"

#include "engine/core/clock.h"

namespace VorunGames::Navigation {

using engine::Vec3;

namespace {

constexpr float kNegligible = 0.001F;

/// The earliest positive root of a t² + b t + c, or else a number that is not positive.
float EarliestRoot(float a, float b, float c) {
    if (std::abs(a) < kNegligible) {
        // With a near zero the equation is linear. A zero b gives infinity or NaN, which
        // InterceptTime turns into 0.
        return -c / b;
    }
    const float discriminant = b * b - 4 * a * c;
    if (discriminant < 0) {
        return 0;
    }
    const float first = (-b + std::sqrt(discriminant)) / (2 * a);
    const float second = (-b - std::sqrt(discriminant)) / (2 * a);
    return first > 0 && second > 0 ? std::min(first, second) : std::max(first, second);
}

}  // namespace

float InterceptTime(const Vec3& relativePosition, const Vec3& relativeVelocity, float speed) {
    const float sqrSpeed = engine::SqrLength(relativeVelocity);
    if (sqrSpeed < kNegligible) {
        return 0;
    }
    // Squaring |p + v t| = speed * t gives this quadratic. For a target 100 ahead, receding at 10,
    // and a speed of 20, a = -300, b = 2000 and c = 10000. The roots are about -3.3 and 10, and 10
    // is taken: both have then covered 200.
    const float time = EarliestRoot(sqrSpeed - speed * speed, 2 * glm::dot(relativeVelocity, relativePosition),
                                    engine::SqrLength(relativePosition));
    return std::isfinite(time) && time > 0 ? time : 0;
}

Vec3 InterceptTracker::InterceptPoint(const Vec3& self, const Vec3& target, float speed) const {
    const Vec3 ownVelocity = (self - m_selfPrevPosition) / engine::Clock::kStep;
    const Vec3 targetVelocity = (target - m_targetPrevPosition) / engine::Clock::kStep;
    // A fired projectile carries the shooter's own velocity, so that is subtracted. When the
    // shooter is the projectile, its speed goes into projectileSpeed instead.
    const Vec3 relativeVelocity = speed == 0 ? targetVelocity : targetVelocity - ownVelocity;
    const float projectileSpeed = speed == 0 ? glm::length(ownVelocity) : speed;
    return target + relativeVelocity * InterceptTime(target - self, relativeVelocity, projectileSpeed);
}

void InterceptTracker::Remember(const engine::Node& self, const engine::Ref<engine::Node>& target) {
    m_selfPrevPosition = self.position();
    m_targetPrevPosition = target ? target->position() : Vec3{};
}

}  // namespace VorunGames::Navigation
