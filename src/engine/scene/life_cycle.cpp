/*
 * Decides which components run and calls their hooks when that changes. Changes to a tree first
 * set flags on all its nodes and gather the components concerned, then sort these by execution
 * order, and only then call hooks, so a hook sees the tree in its new state. The component
 * overload of Refresh is the one place that calls OnEnabled and OnDisabled. A component enabled
 * for the first time waits among the newcomers until StartNewcomers puts it on the phase lists.
 */
#include "engine/scene/life_cycle.h"

#include "engine/core/error.h"
#include "engine/scene/world.h"

// Nothing is deleted while a hook runs, so the plain pointers gathered here stay good to the end of each call.
namespace engine {

Component& LifeCycle::Attach(Node& node, const TypeInfo& type) {
    std::unique_ptr<Object> object = type.create != nullptr ? type.create() : nullptr;
    // A type without a create function leaves the pointer null, which fails this cast just as an
    // object of another class does.
    if (dynamic_cast<Component*>(object.get()) == nullptr) {
        Fail("{} is not a component that can be made.", type.ShortName());
    }
    Component& component = *node.m_components.emplace_back(static_cast<Component*>(object.release()));
    component.m_node = &node;
    component.m_type = &type;
    // The node and type must be set by now, as waking reads both. On an inactive node the
    // component waits for a later activation to create it.
    if (node.m_activeInHierarchy) {
        Components alone{&component};
        Wake(alone);
    }
    return component;
}

void LifeCycle::Refresh(Node& node) {
    // The parent is read unchecked, so this must not be given one of the world's holder nodes,
    // which have none.
    const bool active = node.m_activeSelf && node.m_parent->m_activeInHierarchy && !node.m_doomed;
    if (active == node.m_activeInHierarchy) {
        return;
    }
    Components components;
    MarkActive(node, active, components);
    if (active) {
        Wake(components);
    } else {
        PutToSleep(components);
    }
}

void LifeCycle::Refresh(Component& component) {
    const bool running =
        component.activeAndEnabled() && component.m_created && !component.m_awaitsEnabling && !component.m_doomed;
    if (running == component.m_running) {
        return;
    }
    // Set ahead of the hook, so that a hook which switches its own component compares against the
    // new state. An OnEnabled that disables its component gets OnDisabled nested inside it.
    component.m_running = running;
    if (component.m_started) {
        SetListed(component, running);
    } else if (running) {
        // A component switched off and on again before its start is listed here twice; m_started
        // lets only the first entry through.
        m_newcomers.emplace_back(component);
    }
    Guarded([&] { running ? component.OnEnabled() : component.OnDisabled(); });
}

void LifeCycle::Activate(std::span<Node* const> roots) {
    Components components;
    for (Node* root : roots) {
        MarkActive(*root, true, components);
    }
    Wake(components);
}

void LifeCycle::StartNewcomers() {
    // OnStarted may enable further components, which are then started in another round of this
    // same call.
    while (!m_newcomers.empty()) {
        Components components;
        for (const Ref<Component>& newcomer : m_newcomers) {
            if (newcomer) {
                components.push_back(newcomer.get());
            }
        }
        m_newcomers.clear();
        SortByExecutionOrder(components);
        for (Component* component : components) {
            // One that was disabled while waiting is passed over. It is not lost, as enabling it
            // again adds it to the newcomers once more.
            if (component->m_running && !std::exchange(component->m_started, true)) {
                // Listed before the hook, so that an OnStarted that disables its component takes
                // it off the lists again. The other way round, it would be listed while disabled.
                SetListed(*component, true);
                Guarded([component] { component->OnStarted(); });
            }
        }
    }
}

void LifeCycle::Destroy(std::span<const Ref<Object>> objects) {
    // A hook may put more under a doomed node, so this goes on until nothing new turns up.
    for (bool more = true; more;) {
        Components components;
        for (const Ref<Object>& object : objects) {
            if (const Ref<Node> node = object.As<Node>()) {
                MarkDoomed(*node, components);
            } else if (const auto alone = object.As<Component>(); alone && !std::exchange(alone->m_doomed, true)) {
                components.push_back(alone.get());
            }
        }
        PutToSleep(components);
        for (Component* component : components) {
            // A component whose node was never active had no OnCreated, and so gets no
            // OnDestroyed.
            if (component->m_created) {
                Guarded([component] { component->OnDestroyed(); });
            }
            // PutToSleep has stopped the routines already, but the hooks since then may have
            // started new ones.
            component->StopAllRoutines();
        }
        more = !components.empty();
    }
    // Last first, as the last child is the cheapest to take out.
    for (auto object = objects.rbegin(); object != objects.rend(); ++object) {
        if (const Ref<Node> node = object->As<Node>()) {
            // The owning pointer that Detach returns is dropped at once, which deletes the node
            // and all below it.
            node->Detach();
        } else if (Component* component = object->As<Component>().get()) {
            std::erase_if(component->node().m_components, [component](auto& own) { return own.get() == component; });
        }
    }
}

// The sort is stable: components of equal order stay as gathered, a node's own ahead of those of
// its children.
void LifeCycle::SortByExecutionOrder(Components& components) {
    std::stable_sort(components.begin(), components.end(), [](const Component* a, const Component* b) {
        return a->type()->executionOrder < b->type()->executionOrder;
    });
}

void LifeCycle::MarkActive(Node& node, bool active, Components& components) {
    // A branch already in the wanted state is left out. A child that is switched off itself stays
    // inactive, with all below it, when its parent is activated.
    if (node.m_activeInHierarchy == active || (active && (!node.m_activeSelf || node.m_doomed))) {
        return;
    }
    node.m_activeInHierarchy = active;
    for (const auto& component : node.m_components) {
        components.push_back(component.get());
    }
    for (const auto& child : node.m_children) {
        MarkActive(*child, active, components);
    }
}

// Unlike MarkActive, this goes through nodes already marked, as they may have gained components or
// children since the last pass. Only components not yet doomed are gathered.
void LifeCycle::MarkDoomed(Node& node, Components& components) {
    node.m_doomed = true;
    node.m_activeInHierarchy = false;
    for (const auto& component : node.m_components) {
        if (!std::exchange(component->m_doomed, true)) {
            components.push_back(component.get());
        }
    }
    for (const auto& child : node.m_children) {
        MarkDoomed(*child, components);
    }
}

void LifeCycle::Wake(Components& components) {
    SortByExecutionOrder(components);
    for (Component* component : components) {
        // Marks the whole group first, so that a hook which enables a later member does not make
        // it run ahead of its turn.
        component->m_awaitsEnabling = true;
    }
    for (Component* component : components) {
        // An earlier hook may have deactivated this node again. The component then stays uncreated
        // until the next activation.
        if (component->node().m_activeInHierarchy && !std::exchange(component->m_created, true)) {
            World::Current().NoteAlive(*component->type());
            Guarded([component] { component->OnCreated(); });
        }
    }
    // A second pass, so that every OnCreated in the group has run before this loop calls the first
    // OnEnabled.
    for (Component* component : components) {
        component->m_awaitsEnabling = false;
        Refresh(*component);
    }
}

void LifeCycle::PutToSleep(Components& components) {
    SortByExecutionOrder(components);
    // All routines in the group end before the first OnDisabled runs.
    for (Component* component : components) {
        component->StopAllRoutines();
    }
    for (Component* component : components) {
        Refresh(*component);
    }
}

void LifeCycle::SetListed(Component& component, bool listed) {
    for (std::size_t phase = 0; phase < kPhaseCount; ++phase) {
        if (component.type()->hooks[phase]) {
            listed ? m_lists[phase].Add(component) : m_lists[phase].Remove(component);
        }
    }
}

}  // namespace engine
