#pragma once

#include <string_view>

#include "engine/scene/layer.h"
#include "engine/scene/type_info.h"

namespace engine {

class Component;
template <class T>
class TypeBuilder;

/// The node that is asked is always searched; others only while active in the hierarchy, unless told otherwise.
enum class Search { Active, IncludeInactive };

/// What stays as it is when a node gets another parent.
enum class Keep { WorldPose, LocalPose };

/// A scene object: a name, a tag, a layer, a transform, components and children. Its parent owns it.
class Node final : public Object {
public:
    /// A new, active node under `parent`, or at the root of the scene.
    static Ref<Node> Create(std::string name, const Ref<Node>& parent = nullptr);

    /// The first active node with that tag, in hierarchy order.
    static Ref<Node> FindByTag(std::string_view tag);

    static void Describe(TypeBuilder<Node>& type);

    ~Node() override;

    const std::string& name() const override { return m_name; }
    const TypeInfo* type() const override;
    const std::string& tag() const { return m_tag; }
    Layer layer() const { return m_layer; }
    void SetName(std::string name) { m_name = std::move(name); }
    void SetTag(std::string tag) { m_tag = std::move(tag); }
    void SetLayer(Layer layer) { m_layer = layer; }

    bool activeSelf() const { return m_activeSelf; }
    bool activeInHierarchy() const { return m_activeInHierarchy; }

    /// The hooks of the components concerned run inside this call.
    void SetActive(bool active);

    // Hierarchy

    /// Empty for a root.
    Ref<Node> parent() const { return m_parent != nullptr && !m_parent->isHolder() ? m_parent : nullptr; }
    Node& root();
    int childCount() const { return static_cast<int>(m_children.size()); }
    Node& child(int index) const { return *m_children.at(static_cast<std::size_t>(index)); }
    int siblingIndex() const;

    /// Not for loops whose body may add or move children; those take a ChildSnapshot.
    const std::vector<std::unique_ptr<Node>>& ownedChildren() const { return m_children; }
    std::vector<Ref<Node>> ChildSnapshot() const;

    /// Follows names joined by "/", with "." and ".." as in a file path. Finds inactive nodes too.
    Ref<Node> FindChild(std::string_view path);

    /// Whether this is `ancestor` or lies below it.
    bool IsWithin(const Node& ancestor) const;

    /// Becomes the last child of `parent`, or a root of the scene.
    void SetParent(const Ref<Node>& parent, Keep keep = Keep::WorldPose);

    /// An index beyond either end means that end.
    void SetSiblingIndex(int index);

    /// Makes this a root that scene loads leave alone.
    void KeepAcrossScenes();

    // Transform

    const Vec3& localPosition() const { return m_local.position; }
    const Quat& localRotation() const { return m_local.rotation; }
    const Vec3& localScale() const { return m_local.scale; }
    Vec3 localEulerAngles() const { return EulerAngles(m_local.rotation); }
    void SetLocalPosition(const Vec3& position);
    void SetLocalRotation(const Quat& rotation);
    void SetLocalScale(const Vec3& scale);
    void SetLocalEulerAngles(const Vec3& degrees) { SetLocalRotation(Euler(degrees)); }

    Vec3 position() const { return world().position; }
    Quat rotation() const { return world().rotation; }
    Vec3 scale() const { return world().scale; }
    Vec3 eulerAngles() const { return EulerAngles(rotation()); }
    Vec3 right() const { return rotation() * kRight; }
    Vec3 up() const { return rotation() * kUp; }
    Vec3 forward() const { return rotation() * kForward; }
    void SetPosition(const Vec3& position);
    void SetRotation(const Quat& rotation);
    void SetPose(const Vec3& position, const Quat& rotation);

    Vec3 PointToWorld(const Vec3& local) const;
    Vec3 PointToLocal(const Vec3& point) const;
    Vec3 DirectionToWorld(const Vec3& local) const { return rotation() * local; }
    Vec3 DirectionToLocal(const Vec3& direction) const { return glm::conjugate(rotation()) * direction; }
    Mat4 LocalToWorld() const;

    // Components

    /// On an active node the component is created and enabled inside this call.
    template <class T>
    Ref<T> Add() {
        return static_cast<T&>(Add(TypeOf<T>()));
    }
    Component& Add(const TypeInfo& type);

    const std::vector<std::unique_ptr<Component>>& components() const { return m_components; }

    /// Look-ups by class or interface. Those up and down begin with this node; down is depth first.
    template <class T>
    Ref<T> Find() const {
        return dynamic_cast<T*>(First({Reach::Self, Search::Active, &Is<T>}));
    }
    template <class T>
    Ref<T> FindInParents(Search search = Search::Active) const {
        return dynamic_cast<T*>(First({Reach::Parents, search, &Is<T>}));
    }
    template <class T>
    Ref<T> FindInChildren(Search search = Search::Active) const {
        return dynamic_cast<T*>(First({Reach::Children, search, &Is<T>}));
    }
    template <class T>
    std::vector<Ref<T>> FindAll() const {
        return All<T>({Reach::Self, Search::Active, &Is<T>});
    }
    template <class T>
    std::vector<Ref<T>> FindAllInParents(Search search = Search::Active) const {
        return All<T>({Reach::Parents, search, &Is<T>});
    }
    template <class T>
    std::vector<Ref<T>> FindAllInChildren(Search search = Search::Active) const {
        return All<T>({Reach::Children, search, &Is<T>});
    }

    /// The first component of exactly that class.
    Ref<Component> FindExact(const TypeInfo& type) const;

    /// Calls the described method of that name on every component here and on the active nodes below that has one.
    void Broadcast(std::string_view method) const;

private:
    friend class World;
    friend class LifeCycle;

    struct Transform {
        Vec3 position;
        Quat rotation;
        Vec3 scale{1};
        unsigned version = 0;
    };

    enum class Reach { Self, Parents, Children };
    struct Query {
        Reach reach;
        Search search;
        bool (*matches)(const Object&);
    };

    template <class T>
    static bool Is(const Object& object) {
        return dynamic_cast<const T*>(&object) != nullptr;
    }

    template <class T>
    std::vector<Ref<T>> All(const Query& query) const {
        std::vector<Ref<T>> found;
        for (Object* object : Collect(query)) {
            found.emplace_back(dynamic_cast<T*>(object));
        }
        return found;
    }

    Node() = default;

    /// The world keeps roots under nodes of its own, which nobody else sees as parents.
    bool isHolder() const { return m_parent == nullptr; }

    const Transform& world() const {
        if (m_worldIsStale) {
            RefreshWorld();
        }
        return m_world;
    }
    void RefreshWorld() const;
    void MarkMoved();
    void MoveUnder(Node& parent, Keep keep);
    std::unique_ptr<Node> Detach();

    template <class Visitor>
    bool Visit(const Query& query, const Visitor& visitor) const;
    Object* First(const Query& query) const;
    std::vector<Object*> Collect(const Query& query) const;

    Transform m_local;
    mutable Transform m_world;
    mutable bool m_worldIsStale = true;
    bool m_activeSelf = true;
    bool m_activeInHierarchy = false;
    bool m_doomed = false;
    Layer m_layer;
    Node* m_parent = nullptr;
    std::vector<std::unique_ptr<Node>> m_children;
    std::vector<std::unique_ptr<Component>> m_components;
    std::string m_name;
    std::string m_tag = "Untagged";
};

}  // namespace engine
