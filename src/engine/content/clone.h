#pragma once

#include <unordered_map>

#include "engine/scene/node.h"

namespace engine {

/// Tells, while a tree is being copied, which copy stands for which original.
class CloneMap {
public:
    void Add(const Object& original, Object& copy) { m_copies.emplace(original.instanceId(), &copy); }

    /// Null for an object outside the tree.
    Object* Find(const RefBase& original) const;

private:
    std::unordered_map<int, Object*> m_copies;
};

/// Copies a node with all below it: its name, its local pose and the described fields as they stand, with the
/// references inside the tree pointed at the copies. The copy goes under `parent`, or to the root of the scene.
Ref<Node> Clone(const Node& original, const Ref<Node>& parent = nullptr);

/// The same, but the copy is switched off, so that it can be set up before its components are created.
Ref<Node> CloneInactive(const Node& original, const Ref<Node>& parent = nullptr);

/// Gives a node that is not active copies of the components and the children of `original`.
void CloneInto(const Node& original, Node& copy);

}  // namespace engine
