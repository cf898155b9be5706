/*
 * In each step, tests the triggers against the colliders listed after them and tells both nodes of
 * new overlaps. New pairs are gathered first and told after the loops, because a hook may add or
 * remove colliders and so change the list being walked.
 */
#include "engine/physics/trigger_watch.h"

namespace engine {

void TriggerWatch::Add(Collider& collider) {
    const Layer layer = collider.node().layer();
    const Watched watched{&collider, collider.isTrigger, layer, m_rules.partners(layer)};
    // A collider whose layer has no partners can meet nothing, so it is not watched.
    if (watched.partners != LayerMask()) {
        // Inserting triggers at the front lets Step stop its outer loop at the first solid
        // collider.
        m_watched.insert(watched.isTrigger ? m_watched.begin() : m_watched.end(), watched);
    }
}

void TriggerWatch::Remove(const Collider& collider) {
    std::erase_if(m_watched, [&](const Watched& watched) { return watched.collider == &collider; });
    m_meetings.Forget(collider);
}

void TriggerWatch::Step() {
    m_meetings.BeginStep();
    for (Watched& watched : m_watched) {
        watched.place = ShapePoseOf(*watched.collider);
    }
    for (auto trigger = m_watched.begin(); trigger != m_watched.end() && trigger->isTrigger; ++trigger) {
        // Starting behind the trigger means that two triggers are compared once, not twice.
        for (auto other = trigger + 1; other != m_watched.end(); ++other) {
            if (trigger->partners.Contains(other->layer)) {
                Compare(*trigger, *other);
            }
        }
    }
    for (const auto& pair : m_entries) {
        TellNodeOf(pair[0], [&](Component& component) { component.OnTriggerEntered(*pair[1]); });
        TellNodeOf(pair[1], [&](Component& component) { component.OnTriggerEntered(*pair[0]); });
    }
    m_entries.clear();
}

void TriggerWatch::Compare(const Watched& trigger, const Watched& other) {
    const Shape& volume = trigger.collider->shape();
    const Shape& shape = other.collider->shape();
    const float reach = volume.outerRadius() + shape.outerRadius();
    // The bounding spheres are compared first to spare the exact test for distant pairs.
    if (SqrLength(trigger.place.center - other.place.center) > reach * reach ||
        !shape.Overlaps(other.place, volume, trigger.place)) {
        return;
    }
    // Two colliders without a body have the same one, none, and so do not count either.
    if (m_meetings.NoteIfNew(*trigger.collider, *other.collider) &&
        trigger.collider->body() != other.collider->body()) {
        m_entries.push_back({trigger.collider, other.collider});
    }
}

}  // namespace engine
