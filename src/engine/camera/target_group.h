#pragma once

#include "engine/scene/component.h"

namespace engine {

/// Keeps its node at the weighted middle of several others, for a camera to look at. Absent and inactive members do not
/// count; with none left the node stays where it is.
class TargetGroup final : public Component {
public:
    struct Member {
        static void Describe(TypeBuilder<Member>& type);

        Ref<Node> target;
        float weight = 1;
        float radius = 0;
    };

    static void Describe(TypeBuilder<TargetGroup>& type);

    std::vector<Member> members;

    /// Adds members as far as `index` if there are fewer.
    void SetTarget(int index, const Ref<Node>& target);

    /// Of the sphere around the node that holds every member.
    float radius() const { return m_radius; }

    void OnLateFrame() override;

private:
    float m_radius = 0;
};

}  // namespace engine
