/*
 * When the hull is destroyed, casts `count` rays from the node, scattered at random about its
 * forward axis, and passes each hit to Strike. The rays are independent: three that meet the same
 * hull deal the damage three times.
 */
#include "local/weapons/warhead.h"

#include "engine/physics/physics.h"
#include "local/weapons/strike.h"

using engine::Vec3;

void Warhead::Describe(engine::TypeBuilder<Warhead>& type) {
    type.Field("layerMask", &Warhead::layerMask)
        .Field("damage", &Warhead::damage)
        .Field("distance", &Warhead::distance)
        .Field("count", &Warhead::count)
        .Field("dispersion", &Warhead::dispersion);
}

void Warhead::OnCreated() {
    Find<Hull>()->onDestroy.AddListener(engine::Bind(this, &Warhead::Burst));
}

void Warhead::Burst() {
    // Half of the full angle to either side: a dispersion of 30 gives -15 to 15, drawn anew for
    // each axis of each ray.
    const auto angle = [this] { return engine::Random::Range(-dispersion / 2, dispersion / 2); };
    for (int ray = 0; ray < count; ++ray) {
        // Turned in the missile's own frame, so that the burst has the same shape on every heading.
        const Vec3 direction = node().DirectionToWorld(engine::Euler({angle(), angle(), angle()}) * engine::kForward);
        if (const auto hit =
                engine::Service<engine::Physics>().CastRay(node().position(), direction, distance, layerMask)) {
            // The velocity given here is only the ray's direction, not a speed.
            Strike(hit, {.dealer = DealerOf(node()),
                         .weapon = name(),
                         .value = static_cast<float>(damage),
                         .worldVelocity = direction});
        }
    }
}
