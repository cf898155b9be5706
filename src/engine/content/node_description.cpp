// A node's description lives with the content that reads it, so that the scene does not stand on the content.

#include "engine/content/type_builder.h"
#include "engine/scene/node.h"

namespace engine {

void Node::Describe(TypeBuilder<Node>& type) {
    type.Property("name", &Node::name, &Node::SetName)
        .Property("tag", &Node::tag, &Node::SetTag)
        .Property("layer", &Node::layer, &Node::SetLayer)
        .Property("active", &Node::activeSelf, &Node::SetActive)
        .Property("position", &Node::localPosition, &Node::SetLocalPosition)
        .Property("rotation", &Node::localEulerAngles, &Node::SetLocalEulerAngles)
        .Property("scale", &Node::localScale, &Node::SetLocalScale);
}

const TypeInfo* Node::type() const {
    return &TypeOf<Node>();
}

}  // namespace engine
