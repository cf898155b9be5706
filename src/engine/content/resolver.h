#pragma once

#include <typeindex>

#include "engine/content/value.h"
#include "engine/core/binding.h"
#include "engine/scene/node.h"

namespace engine {

/// Turns what a document writes for a reference into the object that it means.
///
///     Gun Panel              the nearest node of that name within the same file, or else a template or an asset
///     ../Panel/Label         a path from the node that is being read
///     /Canvas/Panel          a path from the top of the file
///     Panel:AudioSource      one of several components that would fit
///     {type: Material, ...}  an asset written in place; `type` may be left out where the field says it
class Resolver {
public:
    /// What a field can hold.
    struct Wanted {
        bool (*fits)(const Object&);
        const TypeInfo& (*assetType)() = nullptr;  ///< Given when the field holds a class of asset.
    };

    /// Finds assets and templates only.
    Resolver() = default;

    /// For the fields of `self` and its components, as written in the file whose top node is `top`.
    Resolver(Node& self, Node& top) : m_self(&self), m_top(&top) {}

    /// Null for a value that is left out.
    Object* Resolve(const Value& value, const Wanted& wanted);

    /// Reads a map into the described fields of `self`, passing over the key `except`.
    void ReadFields(const TypeInfo& type, void* self, const Value& map, std::string_view except = {});

    /// Reads `{on: where, call: Type.Method, with: argument}` or `{on: where, set: Type.field, to: value}`.
    /// A node's or an asset's own members need no type, and `on` defaults to the node that is being read.
    /// A call without `with` passes on the arguments of the event, if the method takes them.
    Binding ReadBinding(const Value& value, std::span<const std::type_index> eventTypes);

private:
    Object& FindByText(const Value& value, std::string_view text);
    Node* FindNode(const Value& value, std::string_view path) const;
    Node* FindNearest(const Value& value, std::string_view name) const;

    Node* m_self = nullptr;
    Node* m_top = nullptr;
};

}  // namespace engine
