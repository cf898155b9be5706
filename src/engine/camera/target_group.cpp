/*
 * Places a node at the weighted middle of the members that count, and measures the sphere around
 * it that encloses them. Both are renewed in each late frame, and keep their last values while no
 * member counts.
 */
#include "engine/camera/target_group.h"

#include <ranges>

#include "engine/content/type_builder.h"
#include "engine/scene/execution_order.h"

namespace engine {
namespace {

bool Counts(const TargetGroup::Member& member) {
    return member.target && member.target->activeInHierarchy() && member.weight > 0;
}

}  // namespace

void TargetGroup::Member::Describe(TypeBuilder<Member>& type) {
    type.Field("target", &Member::target).Field("weight", &Member::weight).Field("radius", &Member::radius);
}

void TargetGroup::Describe(TypeBuilder<TargetGroup>& type) {
    type.ExecutionOrder(order::kCameraTargets).Field("members", &TargetGroup::members);
}

void TargetGroup::SetTarget(int index, const Ref<Node>& target) {
    if (index >= std::ssize(members)) {
        members.resize(static_cast<std::size_t>(index) + 1);
    }
    // A negative index gets past the resize and makes `at` throw.
    members.at(index).target = target;
}

void TargetGroup::OnLateFrame() {
    Vec3 sum;
    float weight = 0;
    for (const Member& member : members | std::views::filter(Counts)) {
        // Weights 1 and 3 at x = 0 and x = 8 put the middle at 6.
        sum += member.target->position() * member.weight;
        weight += member.weight;
    }
    if (weight == 0) {
        return;
    }
    const Vec3 middle = sum / weight;
    m_radius = 0;
    for (const Member& member : members | std::views::filter(Counts)) {
        // Weight moves the middle only; a member of little weight is still enclosed in full.
        m_radius = std::max(m_radius, glm::distance(middle, member.target->position()) + member.radius);
    }
    node().SetPosition(middle);
}

}  // namespace engine
