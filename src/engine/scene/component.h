#pragma once

#include "engine/core/routine.h"
#include "engine/scene/node.h"

namespace engine {

class Collider;
struct Collision;

/// Behaviour on a node. The world calls its hooks, in execution order, and logs whatever they throw.
/// It is listed only in the phases whose hook it overrides. Its constructor runs before it has a node.
class Component : public Object {
public:
    Node& node() const { return *m_node; }
    const std::string& name() const final { return m_node->name(); }
    const TypeInfo* type() const final { return m_type; }

    bool enabled() const { return m_enabled; }
    bool activeAndEnabled() const { return m_enabled && m_node->activeInHierarchy(); }
    void SetEnabled(bool enabled);

    /// Runs a routine or a step up to its first wait, and from then on with the frame. It ends when this component
    /// is destroyed or its node is deactivated, but not when the component is merely disabled.
    void StartRoutine(const Wait& routineOrStep);
    void StopAllRoutines();

    template <class T>
    Ref<T> Find() const {
        return m_node->Find<T>();
    }
    template <class T>
    Ref<T> FindInParents(Search search = Search::Active) const {
        return m_node->FindInParents<T>(search);
    }
    template <class T>
    Ref<T> FindInChildren(Search search = Search::Active) const {
        return m_node->FindInChildren<T>(search);
    }

    /// When content is loaded, with all fields read. Throwing refuses the content, with file and line.
    virtual void CheckContent() {}

    /// Once, when the node first becomes active, enabled or not.
    virtual void OnCreated() {}
    virtual void OnEnabled() {}

    /// Once, while enabled, ahead of the three hooks below.
    virtual void OnStarted() {}
    virtual void OnPhysicsStep() {}
    virtual void OnFrame() {}
    virtual void OnLateFrame() {}

    /// Only after OnEnabled. When the cause is deactivation or destruction, the node already reads as inactive.
    virtual void OnDisabled() {}

    /// Only after OnCreated. Everything that goes in the same frame can still be reached.
    virtual void OnDestroyed() {}

    /// These three also reach a disabled component on an active node.
    virtual void OnCollided(const Collision& /*collision*/) {}
    virtual void OnTriggerEntered(Collider& /*other*/) {}
    virtual void OnVisibilityChanged(bool /*visible*/) {}

private:
    friend class LifeCycle;
    friend class PhaseList;
    friend class Scheduler;

    Node* m_node = nullptr;
    const TypeInfo* m_type = nullptr;
    std::array<int, kPhaseCount> m_phasePlaces{};
    int m_routineCount = 0;
    bool m_enabled = true;
    bool m_created = false;
    bool m_awaitsEnabling = false;  ///< An activation is under way that will get to it.
    bool m_running = false;         ///< Between OnEnabled and OnDisabled.
    bool m_started = false;
    bool m_doomed = false;
};

/// Destroys a node with all below it, a component, or an asset, at the end of the frame. An empty Ref is ignored.
void Destroy(const Ref<Object>& object);

}  // namespace engine
