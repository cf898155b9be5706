#pragma once

#include "engine/physics/meetings.h"
#include "engine/physics/physics.h"
#include "engine/physics/shape.h"

namespace engine {

/// Finds the colliders that have entered a trigger since the last step, and tells both sides.
class TriggerWatch {
public:
    explicit TriggerWatch(const CollisionRules& rules) : m_rules(rules) {}

    void Add(Collider& collider);
    void Remove(const Collider& collider);
    void Step();

private:
    struct Watched {
        Collider* collider;
        bool isTrigger;
        Layer layer;
        LayerMask partners;
        ShapePose place;
    };

    void Compare(const Watched& trigger, const Watched& other);

    CollisionRules m_rules;
    std::vector<Watched> m_watched;  ///< Triggers first.
    Meetings m_meetings;
    std::vector<std::array<Ref<Collider>, 2>> m_entries;
};

}  // namespace engine
