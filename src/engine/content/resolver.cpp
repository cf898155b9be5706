/*
 * Turns the names and inline maps of a document into objects, field values and event bindings.
 * ReadFields hands each entry, along with this resolver, to the field of that name. Resolve finds
 * the object a reference means and narrows it to what the field holds; ReadBinding finds its
 * target by the same text search and prepares an action for it. Nodes are searched from m_self
 * outwards, no further than m_top, and a resolver without m_self finds none.
 */
#include "engine/content/resolver.h"

#include "engine/content/catalog.h"
#include "engine/content/content.h"

namespace engine {
namespace {

/// Sets a field by reading the authored value again, which is why that value cannot name a node.
class SetAction final : public Action {
public:
    // The field is held by reference, so its type's description must outlive the action.
    SetAction(const FieldInfo& field, Value value) : m_field(field), m_value(std::move(value)) {}

    void Run(Object& target, const void* const* /*eventArguments*/) const override {
        Resolver resolver;
        m_field.Read(&target, m_value, resolver);
    }

private:
    const FieldInfo& m_field;
    Value m_value;
};

// Leaves out `node` itself, and goes on below a match, so that a second node of the name inside
// the first is noticed as well.
void CollectNamed(Node& node, std::string_view name, std::vector<Node*>& found) {
    for (const auto& child : node.ownedChildren()) {
        if (child->name() == name) {
            found.push_back(child.get());
        }
        CollectNamed(*child, name, found);
    }
}

/// The component of that class when `object` is a node, or else `object` itself if it is of that class.
Object& PartOfType(const Value& value, Object& object, std::string_view typeName) {
    const TypeInfo& type = Service<Content>().catalog().Get(typeName, value);
    const auto* node = dynamic_cast<Node*>(&object);
    Object* part = node != nullptr ? node->FindExact(type).get() : &object;
    // Types are compared by address, so an object of a derived class does not count. This also
    // refuses an object that is no node and has another class.
    if (part == nullptr || part->type() != &type) {
        value.Fail("\"{}\" has no {}", object.name(), typeName);
    }
    return *part;
}

Object& FittingPart(const Value& value, Object& object, const Resolver::Wanted& wanted) {
    // The object itself comes first, so a field that can hold a node gets the node and not one of
    // its components.
    if (wanted.fits(object)) {
        return object;
    }
    Object* found = nullptr;
    if (const auto* node = dynamic_cast<Node*>(&object)) {
        for (const auto& component : node->components()) {
            // The exchange returns the earlier match, so a second fitting component is an error
            // and not a silent choice by order.
            if (wanted.fits(*component) && std::exchange(found, component.get()) != nullptr) {
                value.Fail("several components of \"{0}\" fit here; write \"{0}:Type\"", object.name());
            }
        }
    }
    if (found == nullptr) {
        value.Fail("\"{}\" is not, and does not carry, what this field holds", object.name());
    }
    return *found;
}

}  // namespace

Object* Resolver::Resolve(const Value& value, const Wanted& wanted) {
    if (value.isNull()) {
        return nullptr;
    }
    Content& content = Service<Content>();
    if (value.isMap()) {
        const TypeInfo* implied = wanted.assetType != nullptr ? &wanted.assetType() : nullptr;
        return &FittingPart(value, content.LoadInPlace(value, implied), wanted);
    }
    const std::string_view text = value.AsText();
    // A field for assets looks at nothing but assets, so a node of the same name cannot get in the
    // way.
    if (wanted.assetType != nullptr) {
        if (!content.HasAsset(text)) {
            value.Fail("there is no asset \"{}\"", text);
        }
        return &FittingPart(value, content.LoadAsset(text), wanted);
    }
    // "Lamp:Light" finds "Lamp" and takes its Light. Without a colon, substr up to npos keeps the
    // whole text.
    const std::size_t colon = text.rfind(':');
    Object& named = FindByText(value, text.substr(0, colon));
    return &FittingPart(
        value, colon == std::string_view::npos ? named : PartOfType(value, named, text.substr(colon + 1)), wanted);
}

// Fields are set one by one, so those before a faulty entry stay changed when it throws. A key
// without a field is an error unless it is `except`.
void Resolver::ReadFields(const TypeInfo& type, void* self, const Value& map, std::string_view except) {
    for (const auto& [name, value] : map.entries()) {
        if (name == except) {
            continue;
        }
        const FieldInfo* field = type.FindField(name);
        if (field == nullptr) {
            value.Fail("{} has no field \"{}\"", type.ShortName(), name);
        }
        field->Read(self, value, *this);
    }
}

Binding Resolver::ReadBinding(const Value& value, std::span<const std::type_index> eventTypes) {
    const bool sets = value.Find("set") != nullptr;
    // `set` goes with `to`, and `call` with `with`. When both `set` and `call` are present, `call`
    // is not among the allowed keys.
    value.AllowKeys({"on", sets ? "set" : "call", sets ? "to" : "with"});
    const Value* on = value.Find("on");
    Object* target = &FindByText(value, on != nullptr ? on->AsText() : ".");
    std::string_view member = value[sets ? "set" : "call"].AsText();
    // "Light.intensity" moves the target to its Light and leaves "intensity" as the member.
    if (const std::size_t dot = member.rfind('.'); dot != std::string_view::npos) {
        target = &PartOfType(value, *target, member.substr(0, dot));
        member.remove_prefix(dot + 1);
    }

    const TypeInfo& type = *target->type();
    if (const FieldInfo* field = sets ? type.FindField(member) : nullptr) {
        // A trial read that changes no object, so that a bad value shows up now and not when the
        // event fires. It uses a resolver without nodes because SetAction::Run will have none
        // either.
        Resolver withoutNodes;
        field->Read(nullptr, value["to"], withoutNodes);
        return {target, std::make_shared<SetAction>(*field, value["to"])};
    }
    const MethodInfo* method = sets ? nullptr : type.FindMethod(member);
    if (method == nullptr) {
        value.Fail("{} has no {} \"{}\"", type.ShortName(), sets ? "field" : "method", member);
    }
    const Value* argument = value.Find("with");
    // An authored argument is read with this resolver, so it may name nodes. Without one, the
    // method must take the event's arguments or none.
    auto action = argument != nullptr ? method->Prepare(*argument, *this) : method->Prepare(eventTypes);
    if (!action) {
        value.Fail("{}.{} takes other arguments", type.ShortName(), member);
    }
    return {target, std::move(action)};
}

Object& Resolver::FindByText(const Value& value, std::string_view text) {
    Content& content = Service<Content>();
    Node* node = m_self != nullptr ? FindNode(value, text) : nullptr;
    // A name shared by a node and a template is refused. Assets are looked at last, so a node or
    // template hides an asset of its name.
    if (content.HasTemplate(text)) {
        if (node != nullptr) {
            value.Fail("\"{}\" is both a node and a template; write a path, or rename the node", text);
        }
        return content.LoadTemplate(text);
    }
    if (node != nullptr) {
        return *node;
    }
    if (!content.HasAsset(text)) {
        value.Fail("there is no node, template or asset \"{}\"", text);
    }
    return content.LoadAsset(text);
}

Node* Resolver::FindNode(const Value& value, std::string_view path) const {
    const std::string_view first = path.substr(0, path.find('/'));
    Node* found = nullptr;
    // These paths have a fixed start: "/" begins at m_top, "." and ".." at m_self. For "Arm/Hand"
    // the nearest "Arm" is found first, and "/Hand" is followed from there.
    if (first == "." || first == ".." || path.starts_with('/')) {
        found = (first.empty() ? m_top : m_self)->FindChild(path).get();
    } else if (Node* start = FindNearest(value, first)) {
        found = start->FindChild(path.substr(first.size())).get();
    }
    // Keeps a path with ".." from reaching a node outside the tree under m_top.
    return found != nullptr && found->IsWithin(*m_top) ? found : nullptr;
}

// Widens the search by one parent at a time, so a near node wins over a far one. At each step a
// direct child wins over deeper nodes, and several deeper matches are an error. The loop ends at
// m_top, which must therefore be m_self or one of its ancestors.
Node* Resolver::FindNearest(const Value& value, std::string_view name) const {
    for (Node* around = m_self;; around = around->parent().get()) {
        if (const Ref<Node> child = around->FindChild(name)) {
            return child.get();
        }
        std::vector<Node*> found;
        CollectNamed(*around, name, found);
        if (found.size() > 1) {
            value.Fail("several nodes are called \"{}\"; write a longer path", name);
        }
        if (!found.empty()) {
            return found.front();
        }
        if (around == m_top) {
            return nullptr;
        }
    }
}

}  // namespace engine
