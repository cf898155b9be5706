#pragma once

#include "engine/core/error.h"
#include "engine/scene/node.h"

/// The first active node with that tag. Without one it throws, which ends the step that asked.
inline engine::Ref<engine::Node> Tagged(std::string_view tag) {
    engine::Ref<engine::Node> node = engine::Node::FindByTag(tag);
    if (!node) {
        engine::Fail("No active object has the tag \"{}\".", tag);
    }
    return node;
}
