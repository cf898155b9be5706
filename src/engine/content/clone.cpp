/*
 * Copies a node tree in two passes. The first builds the nodes and components and records in a
 * CloneMap which copy stands for which original; the second copies the described fields, using the
 * finished map to redirect references. `Clone` is `CloneInactive` followed by switching the copy
 * on, if the original is on.
 */
#include "engine/content/clone.h"

#include "engine/core/error.h"
#include "engine/scene/component.h"

namespace engine {
namespace {

using ComponentPairs = std::vector<std::pair<const Object*, Object*>>;

void CopyNodeState(const Node& original, Node& copy) {
    copy.SetTag(original.tag());
    copy.SetLayer(original.layer());
    copy.SetLocalPosition(original.localPosition());
    copy.SetLocalRotation(original.localRotation());
    copy.SetLocalScale(original.localScale());
}

void CopyStructure(const Node& original, Node& copy, CloneMap& map, ComponentPairs& components) {
    map.Add(original, copy);
    for (const auto& component : original.components()) {
        Component& twin = copy.Add(*component->type());
        map.Add(*component, twin);
        components.emplace_back(component.get(), &twin);
    }
    for (const auto& child : original.ownedChildren()) {
        Node& twin = *Node::Create(child->name(), copy);
        CopyNodeState(*child, twin);
        twin.SetActive(child->activeSelf());
        CopyStructure(*child, twin, map, components);
    }
}

}  // namespace

Object* CloneMap::Find(const RefBase& original) const {
    const auto found = m_copies.find(original.instanceId());
    return found != m_copies.end() ? found->second : nullptr;
}

Ref<Node> Clone(const Node& original, const Ref<Node>& parent) {
    const Ref<Node> copy = CloneInactive(original, parent);
    copy->SetActive(original.activeSelf());
    return copy;
}

Ref<Node> CloneInactive(const Node& original, const Ref<Node>& parent) {
    // Under a parent inside `original`, the copy would become part of the tree that is being
    // walked.
    if (parent && parent->IsWithin(original)) {
        Fail("\"{}\" cannot be cloned into itself.", original.name());
    }
    const Ref<Node> copy = Node::Create(original.name(), parent);
    // Comes before `CloneInto` because that adds components whose fields are not yet filled in.
    copy->SetActive(false);
    CopyNodeState(original, *copy);
    CloneInto(original, *copy);
    return copy;
}

void CloneInto(const Node& original, Node& copy) {
    CloneMap map;
    ComponentPairs components;
    CopyStructure(original, copy, map, components);
    // Waits until the whole tree is in the map: a component on the first child may refer to the
    // second child, whose copy does not exist while the first is being built.
    for (const auto& [from, to] : components) {
        for (const auto& field : from->type()->fields) {
            field->Copy(from, to, map);
        }
    }
}

}  // namespace engine
