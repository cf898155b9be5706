/*
 * Keeps the tree of nodes, their transforms and the searches through it. A parent owns its
 * children, and roots hang under holder nodes of the world, which parent() hides and transforms
 * pass over. Only local transforms are set; world ones are cached, marked stale down the tree by
 * any change, and worked out again when next read. Changes of activity or parent end in the life
 * cycle's Refresh, which runs the hooks.
 */
#include "engine/scene/node.h"

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

/// A scale of zero cannot be undone, and gives zero.
Vec3 Unscaled(const Vec3& v, const Vec3& scale) {
    return {scale.x == 0 ? 0 : v.x / scale.x, scale.y == 0 ? 0 : v.y / scale.y, scale.z == 0 ? 0 : v.z / scale.z};
}

// Depth first, testing a child before what lies below it. An inactive child rules out its whole
// branch, and the starting node itself is not tested.
Node* FindTagBelow(const Node& node, std::string_view tag) {
    for (const auto& child : node.ownedChildren()) {
        if (!child->activeInHierarchy()) {
            continue;
        }
        if (Node* found = child->tag() == tag ? child.get() : FindTagBelow(*child, tag)) {
            return found;
        }
    }
    return nullptr;
}

}  // namespace

Ref<Node> Node::Create(std::string name, const Ref<Node>& parent) {
    Node& holder = parent ? *parent : World::Current().sceneHolder();
    // The constructor is private, so std::make_unique could not call it.
    Node& node = *holder.m_children.emplace_back(new Node);
    node.m_name = std::move(name);
    node.m_parent = &holder;
    // Copying the flag is enough here, as a new node has no components to wake and no children to
    // mark.
    node.m_activeInHierarchy = holder.m_activeInHierarchy;
    return node;
}

Ref<Node> Node::FindByTag(std::string_view tag) {
    Node* found = FindTagBelow(World::Current().sceneHolder(), tag);
    return found != nullptr ? found : FindTagBelow(World::Current().keptHolder(), tag);
}

// Defined here because the header only declares Component, and deleting the owned components needs
// the whole class.
Node::~Node() = default;

void Node::SetActive(bool active) {
    if (m_activeSelf != active) {
        m_activeSelf = active;
        World::Current().lifeCycle().Refresh(*this);
    }
}

Node& Node::root() {
    const Ref<Node> above = parent();
    return above ? above->root() : *this;
}

// Searches from the back, so the last child is found at once. For the last of four children,
// rend() - own is 4 and the index 3. A holder has no parent and must not be asked.
int Node::siblingIndex() const {
    const auto& siblings = m_parent->m_children;
    const auto own =
        std::find_if(siblings.rbegin(), siblings.rend(), [this](const auto& n) { return n.get() == this; });
    return static_cast<int>(siblings.rend() - own) - 1;
}

std::vector<Ref<Node>> Node::ChildSnapshot() const {
    std::vector<Ref<Node>> children;
    children.reserve(m_children.size());
    for (const auto& child : m_children) {
        children.emplace_back(*child);
    }
    return children;
}

Ref<Node> Node::FindChild(std::string_view path) {
    const std::size_t slash = path.find('/');
    const std::string_view name = path.substr(0, slash);
    Ref<Node> next;
    // An empty name stays at this node, so leading, doubled and trailing slashes change nothing.
    if (name.empty() || name == ".") {
        next = this;
    } else if (name == "..") {
        next = parent();
    } else {
        const auto named =
            std::find_if(m_children.begin(), m_children.end(), [&](auto& n) { return n->m_name == name; });
        // Among children of the same name the first is taken, and the search does not come back to
        // try the others.
        next = named != m_children.end() ? named->get() : nullptr;
    }
    // For "a/b/c" this node looks up "a" and passes "b/c" on to it. A step that finds nothing ends
    // the search with an empty result.
    return next && slash != std::string_view::npos ? next->FindChild(path.substr(slash + 1)) : next;
}

bool Node::IsWithin(const Node& ancestor) const {
    return this == &ancestor || (m_parent != nullptr && m_parent->IsWithin(ancestor));
}

void Node::SetParent(const Ref<Node>& parent, Keep keep) {
    // A node placed below itself would form a ring that owns itself and is cut off from the scene.
    if (parent && parent->IsWithin(*this)) {
        Fail("\"{}\" cannot become its own descendant.", m_name);
    }
    // Naming the present parent changes nothing, not even the order among siblings.
    if (parent != this->parent()) {
        MoveUnder(parent ? *parent : World::Current().sceneHolder(), keep);
    }
}

void Node::SetSiblingIndex(int index) {
    std::unique_ptr<Node> self = Detach();
    // The node is already out of the list, so the index counts places among the others. With four
    // children, an index of 9 becomes 3, the last place.
    const int place = std::clamp(index, 0, m_parent->childCount());
    m_parent->m_children.insert(m_parent->m_children.begin() + place, std::move(self));
}

void Node::KeepAcrossScenes() {
    MoveUnder(World::Current().keptHolder(), Keep::WorldPose);
}

void Node::MoveUnder(Node& parent, Keep keep) {
    // A copy, not a reference, since the cached transform is overwritten once the node has moved.
    const Transform before = world();
    // Detach finds the node through the old parent, so m_parent may change only afterwards.
    parent.m_children.push_back(Detach());
    m_parent = &parent;
    MarkMoved();
    if (keep == Keep::WorldPose) {
        SetPose(before.position, before.rotation);
        // A world scale of 2 under a parent scaled by 4 becomes a local scale of 0.5.
        SetLocalScale(Unscaled(before.scale, parent.scale()));
    }
    // Comes last, so that hooks find the node in its new place and pose.
    World::Current().lifeCycle().Refresh(*this);
}

// The caller must store the returned pointer, or the node is deleted with it. m_parent still names
// the old parent, which SetSiblingIndex relies on to put the node back.
std::unique_ptr<Node> Node::Detach() {
    const auto own = m_parent->m_children.begin() + siblingIndex();
    std::unique_ptr<Node> self = std::move(*own);
    m_parent->m_children.erase(own);
    return self;
}

void Node::SetLocalPosition(const Vec3& position) {
    m_local.position = position;
    MarkMoved();
}

void Node::SetLocalRotation(const Quat& rotation) {
    m_local.rotation = rotation;
    MarkMoved();
}

void Node::SetLocalScale(const Vec3& scale) {
    m_local.scale = scale;
    MarkMoved();
}

void Node::SetPosition(const Vec3& position) {
    SetLocalPosition(m_parent->isHolder() ? position : m_parent->PointToLocal(position));
}

void Node::SetRotation(const Quat& rotation) {
    // The conjugate undoes a rotation only for unit quaternions. With the parent turned 30 degrees
    // about an axis, a world turn of 90 about the same axis becomes a local one of 60.
    SetLocalRotation(m_parent->isHolder() ? rotation : glm::conjugate(m_parent->rotation()) * rotation);
}

void Node::SetPose(const Vec3& position, const Quat& rotation) {
    SetPosition(position);
    SetRotation(rotation);
}

Vec3 Node::PointToWorld(const Vec3& local) const {
    const Transform& frame = world();
    // Scale, then rotation, then position; PointToLocal undoes them in the reverse order.
    return frame.position + frame.rotation * (frame.scale * local);
}

Vec3 Node::PointToLocal(const Vec3& point) const {
    return Unscaled(DirectionToLocal(point - position()), scale());
}

Mat4 Node::LocalToWorld() const {
    const Transform& frame = world();
    Mat4 matrix = glm::mat4_cast(frame.rotation);
    for (int axis = 0; axis < 3; ++axis) {
        // Scaling the columns of the rotation applies the scale before the rotation, as
        // PointToWorld does.
        matrix[axis] *= frame.scale[axis];
    }
    matrix[3] = Vec4(frame.position, 1);
    return matrix;
}

void Node::RefreshWorld() const {
    // Taken before the assignments below, which replace the whole transform and its version with
    // it.
    const unsigned version = m_world.version + 1;
    if (isHolder() || m_parent->isHolder()) {
        m_world = m_local;
    } else {
        // This refreshes a stale parent first, and so on up to the root. A node that is up to date
        // therefore has no stale parent but a holder, which is what lets MarkMoved stop early.
        const Transform& above = m_parent->world();
        m_world = {m_parent->PointToWorld(m_local.position), above.rotation * m_local.rotation,
                   above.scale * m_local.scale};
    }
    m_world.version = version;
    m_worldIsStale = false;
}

void Node::MarkMoved() {
    // Below a stale node everything is stale already, so moving a large tree twice costs nothing more.
    if (!std::exchange(m_worldIsStale, true)) {
        for (const auto& child : m_children) {
            child->MarkMoved();
        }
    }
}

Component& Node::Add(const TypeInfo& type) {
    return World::Current().lifeCycle().Attach(*this, type);
}

Ref<Component> Node::FindExact(const TypeInfo& type) const {
    for (const auto& component : m_components) {
        // Compares the identity of the type, so a component of a derived class does not match.
        if (component->type() == &type) {
            return *component;
        }
    }
    return nullptr;
}

void Node::Broadcast(std::string_view method) const {
    // The matches are gathered before the first call, so a method that adds or moves nodes does
    // not disturb the loop.
    for (const Ref<Component>& component : FindAllInChildren<Component>()) {
        const MethodInfo* info = component->type()->FindMethod(method);
        // Components that lack the method, or whose method cannot be prepared without arguments,
        // are passed over.
        if (const auto action = info != nullptr ? info->Prepare({}) : nullptr) {
            Guarded([&] { action->Run(*component, nullptr); });
        }
    }
}

/// Shows the visitor each match until it returns true.
template <class Visitor>
bool Node::Visit(const Query& query, const Visitor& visitor) const {
    for (const auto& component : m_components) {
        if (query.matches(*component) && visitor(*component)) {
            return true;
        }
    }
    const auto counts = [&](const Node& node) {
        return node.m_activeInHierarchy || query.search == Search::IncludeInactive;
    };
    // An inactive child is skipped with its whole branch, unless the query includes inactive
    // nodes.
    if (query.reach == Reach::Children) {
        return std::any_of(m_children.begin(), m_children.end(),
                           [&](const auto& child) { return counts(*child) && child->Visit(query, visitor); });
    }
    // Finds the nearest ancestor that counts and lets it carry on upwards from there, so the loop
    // body returns at most once per node.
    for (const Node* above = m_parent; query.reach == Reach::Parents && above != nullptr; above = above->m_parent) {
        if (counts(*above)) {
            return above->Visit(query, visitor);
        }
    }
    return false;
}

Object* Node::First(const Query& query) const {
    Object* found = nullptr;
    Visit(query, [&](Object& match) {
        found = &match;
        // True ends the visit at the first match, whereas Collect returns false to see them all.
        return true;
    });
    return found;
}

std::vector<Object*> Node::Collect(const Query& query) const {
    std::vector<Object*> found;
    Visit(query, [&](Object& match) {
        found.push_back(&match);
        return false;
    });
    return found;
}

}  // namespace engine
