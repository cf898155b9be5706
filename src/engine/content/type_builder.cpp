/*
 * Fills in what component types share: the flags of their hooks and the property `enabled`.
 */
#include "engine/content/type_builder.h"

namespace engine {

void detail::DescribeComponent(TypeInfo& info, std::array<bool, kPhaseCount> hooks) {
    info.hooks = hooks;
    TypeBuilder<Component>(info).Property("enabled", &Component::enabled, &Component::SetEnabled);
}

}  // namespace engine
