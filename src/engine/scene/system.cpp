/*
 * Reports a missing system by its short class name, without namespaces.
 */
#include "engine/scene/system.h"

#include "engine/core/error.h"
#include "engine/scene/type_info.h"

namespace engine {

void detail::ThrowNotInstalled(const std::type_info& system) {
    Fail("The world has no {}.", TypeInfo{&system}.ShortName());
}

}  // namespace engine
