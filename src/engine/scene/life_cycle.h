#pragma once

#include "engine/scene/phase_list.h"

namespace engine {

/// Takes components through creation, enabling, starting, disabling and destruction, and keeps the phase lists.
class LifeCycle {
public:
    Component& Attach(Node& node, const TypeInfo& type);

    /// Brings the hooks in line after a switch or a move.
    void Refresh(Node& node);
    void Refresh(Component& component);

    /// Activates several trees as one, so that execution order holds across them.
    void Activate(std::span<Node* const> roots);

    void StartNewcomers();
    PhaseList& list(Phase phase) { return m_lists[static_cast<std::size_t>(phase)]; }

    /// Destroys the nodes and components among `objects`, now. No phase may be being walked.
    void Destroy(std::span<const Ref<Object>> objects);

private:
    using Components = std::vector<Component*>;

    static void SortByExecutionOrder(Components& components);

    /// Each sets a flag through a tree and gathers the components that it concerns.
    static void MarkActive(Node& node, bool active, Components& components);
    static void MarkDoomed(Node& node, Components& components);

    void Wake(Components& components);
    void PutToSleep(Components& components);
    void SetListed(Component& component, bool listed);

    std::array<PhaseList, kPhaseCount> m_lists{PhaseList(Phase::PhysicsStep), PhaseList(Phase::Frame),
                                               PhaseList(Phase::LateFrame)};
    std::vector<Ref<Component>> m_newcomers;
};

}  // namespace engine
