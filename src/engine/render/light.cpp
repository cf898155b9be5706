/*
 * Ties a light's fields to their names in content, and hands each light to the RenderSystem once
 * it is created.
 */
#include "engine/render/light.h"

#include "engine/content/type_builder.h"
#include "engine/render/render_system.h"

namespace engine {

void Light::Describe(TypeBuilder<Light>& type) {
    type.Field("kind", &Light::kind)
        .Field("color", &Light::color)
        .Field("intensity", &Light::intensity)
        .Field("range", &Light::range);
}

void Light::OnCreated() {
    Service<RenderSystem>().Add(*this);
}

}  // namespace engine
