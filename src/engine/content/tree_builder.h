#pragma once

#include "engine/content/value.h"
#include "engine/scene/component.h"

namespace engine {

class Content;

/// Makes nodes from what a document says of them:
///
///     name: Gun Button
///     template: hud-button          # starts as that template or model; all else here overrides it
///     without: [Shadow, Animator]   # children and components of the template to leave out
///     tag, layer, active, position, rotation, scale
///     components:
///       - Image: {color: "#ffffff"} # changes the template's Image, or adds one
///       - GeometryLabel
///     children:
///       - {name: Frame/Icon, ...}   # changes that node of the template; another name adds a child
///
/// All nodes and components are made first, and only then are fields read, so references may point anywhere.
class TreeBuilder {
public:
    /// A component, and a place that said something of it.
    struct Authored {
        Ref<Component> component;
        const Value* fields;
    };

    explicit TreeBuilder(Content& content) : m_content(content) {}

    /// `root` and `holder` are not active. Both return the components that were authored.
    std::vector<Authored> BuildTemplate(const Value& document, Node& root);
    std::vector<Authored> BuildScene(const Value& document, Node& holder);

private:
    struct UnreadFields {
        Authored authored;
        Ref<Node> top;
    };

    void Apply(const Value& description, Node& node, Node& top);
    void ApplyTemplate(const Value& name, Node& node);
    void ApplyComponents(const Value& list, Node& node, Node& top);
    void ApplyChildren(const Value& list, Node& node, Node& top);
    void LeaveOut(const Value& list, Node& node);
    std::vector<Authored> ReadFields();

    Content& m_content;
    std::vector<std::string> m_openTemplates;
    std::vector<UnreadFields> m_unread;
};

}  // namespace engine
