/*
 * Turns node descriptions into nodes in two passes. The Apply methods call each other down through
 * templates, components and children, making objects and queueing component fields in m_unread,
 * which ReadFields then works off. A template is laid down before the rest of its description, so
 * what follows can match, change or remove what it brought. The queue and the returned list point
 * into the documents, which must therefore outlive them.
 */
#include "engine/content/tree_builder.h"

#include "engine/content/catalog.h"
#include "engine/content/content.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::size_t kMaxTemplateDepth = 32;

/// Takes the first of `candidates` that `matches` out of them.
template <class T, class Predicate>
Ref<T> Take(std::vector<Ref<T>>& candidates, const Predicate& matches) {
    const auto found = std::find_if(candidates.begin(), candidates.end(), matches);
    if (found == candidates.end()) {
        return nullptr;
    }
    // Copied before the erase, which invalidates the iterator.
    const Ref<T> taken = *found;
    candidates.erase(found);
    return taken;
}

}  // namespace

std::vector<TreeBuilder::Authored> TreeBuilder::BuildTemplate(const Value& document, Node& root) {
    const std::string fileName = root.name();
    m_openTemplates = {fileName};
    Apply(document, root, root);
    // Set last, because a template applied to the root may have put its own name there.
    root.SetName(Read(document, "name", fileName));
    return ReadFields();
}

std::vector<TreeBuilder::Authored> TreeBuilder::BuildScene(const Value& document, Node& holder) {
    document.AllowKeys({"nodes"});
    ApplyChildren(document["nodes"], holder, holder);
    return ReadFields();
}

void TreeBuilder::Apply(const Value& description, Node& node, Node& top) {
    // `template` and `without` are handled ahead of the loop, wherever they stand in the map,
    // because the other keys work on what these two leave behind.
    if (const Value* name = description.Find("template")) {
        ApplyTemplate(*name, node);
    }
    if (const Value* list = description.Find("without")) {
        LeaveOut(*list, node);
    }
    // This resolver knows no nodes: a node's own fields are read at once, while the tree is still
    // growing.
    Resolver resolver;
    for (const auto& [key, value] : description.entries()) {
        if (key == "components") {
            ApplyComponents(value, node, top);
        } else if (key == "children") {
            ApplyChildren(value, node, top);
        } else if (const FieldInfo* field = node.type()->FindField(key)) {
            field->Read(static_cast<Object*>(&node), value, resolver);
        } else if (key != "template" && key != "without") {
            value.Fail("a node has no \"{}\"", key);
        }
    }
}

void TreeBuilder::ApplyTemplate(const Value& name, Node& node) {
    const std::string& text = name.AsText();
    if (!m_content.HasTemplate(text)) {
        name.Fail("there is no template \"{}\"", text);
    }
    if (std::count(m_openTemplates.begin(), m_openTemplates.end(), text) > 0) {
        name.Fail("the template \"{}\" holds itself", text);
    }
    // BuildTemplate's own file takes one of the 32 places, leaving 31 for nested documents; a
    // scene starts with all 32 free.
    if (m_openTemplates.size() == kMaxTemplateDepth) {
        name.Fail("templates are nested too deeply");
    }
    if (node.name().empty()) {
        node.SetName(text);
    }
    if (const ContentIndex::File& file = *m_content.index().Find(text); file.isDocument()) {
        m_openTemplates.push_back(text);
        // The node becomes the top for this document, so paths inside a template start at the
        // template and not at the file that uses it.
        Apply(file.document(), node, node);
        m_openTemplates.pop_back();
    } else {
        CloneInto(m_content.LoadTemplate(text), node);
    }
}

void TreeBuilder::ApplyComponents(const Value& list, Node& node, Node& top) {
    // Gathered before anything is added. With one inherited Image and two Image entries, the first
    // entry changes it and the second adds another.
    std::vector<Ref<Component>> inherited = node.FindAll<Component>();
    for (const Value& item : list.items()) {
        if (!item.isScalar() && item.entries().size() != 1) {
            item.Fail("expected one component, as `Type` or `Type: {{fields}}`");
        }
        const TypeInfo& type = m_content.catalog().Get(item.isScalar() ? item.AsText() : item.entries()[0].key, item);
        Ref<Component> component = Take(inherited, [&](const auto& other) { return other->type() == &type; });
        try {
            component = component ? *component : node.Add(type);
        } catch (const Error& error) {
            item.Fail("{}", error.what());
        }
        m_unread.push_back({{component, &item}, top});
    }
}

void TreeBuilder::ApplyChildren(const Value& list, Node& node, Node& top) {
    std::vector<Ref<Node>> inherited = node.ChildSnapshot();
    for (const Value& item : list.items()) {
        const auto name = Read<std::string>(item, "name", "");
        const bool isPath = name.find('/') != std::string::npos;
        Ref<Node> child =
            isPath ? node.FindChild(name)
                   : Take(inherited, [&](const auto& other) { return !name.empty() && other->name() == name; });
        // A path can only change a node that exists below this one; it never creates one.
        if (isPath && (!child || !child->IsWithin(node))) {
            item.Fail("there is no node \"{}\" to change", name);
        }
        if (!child) {
            child = Node::Create(name, node);
        }
        // Apply may rename the child. For "Frame/Icon" the entry's own `name` is that whole path,
        // and a template may bring another name; the node stays "Icon". A child without a name
        // keeps what its template gave it.
        const std::string ownName = child->name();
        Apply(item, *child, top);
        if (!ownName.empty()) {
            child->SetName(ownName);
        }
    }
}

void TreeBuilder::LeaveOut(const Value& list, Node& node) {
    for (const Value& item : list.items()) {
        const TypeInfo* type = m_content.catalog().Find(item.AsText());
        Ref<Object> unwanted = type != nullptr ? node.FindExact(*type) : nullptr;
        // A component wins over a child of the same name, and the node itself or one above it is
        // refused.
        if (const Ref<Node> child = node.FindChild(item.AsText()); !unwanted && child && !node.IsWithin(*child)) {
            unwanted = child;
        }
        if (!unwanted) {
            item.Fail("there is no \"{}\" to leave out", item.AsText());
        }
        // Destroyed at once, because ApplyComponents and ApplyChildren next gather what is left.
        World::Current().DestroyNow(std::array{unwanted});
    }
}

std::vector<TreeBuilder::Authored> TreeBuilder::ReadFields() {
    std::vector<Authored> authored;
    // A template's entries were queued before those of the description that uses it, so the outer
    // fields are written last and win. Such a component appears more than once in the result.
    for (const auto& [unread, top] : m_unread) {
        // A `without` further out may have destroyed the component after it was queued.
        if (!unread.component) {
            continue;
        }
        if (unread.fields->isMap()) {
            Object& self = *unread.component;
            Resolver(unread.component->node(), *top).ReadFields(*self.type(), &self, unread.fields->entries()[0].value);
        }
        authored.push_back(unread);
    }
    return authored;
}

}  // namespace engine
