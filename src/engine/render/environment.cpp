/*
 * Hands each new environment to the render system and asks that same system for the current one,
 * so no list is kept here.
 */
#include "engine/render/environment.h"

#include "engine/content/type_builder.h"
#include "engine/render/render_system.h"
#include "engine/scene/execution_order.h"

namespace engine {

Environment& Environment::Current() {
    return Service<RenderSystem>().environment();
}

// These strings name the fields for content; a changed string no longer matches content that uses
// the old one.
void Environment::Describe(TypeBuilder<Environment>& type) {
    type.ExecutionOrder(order::kRendering)
        .Field("sky", &Environment::sky)
        .Field("fogMode", &Environment::fogMode)
        .Field("fogColor", &Environment::fogColor)
        .Field("fogDensity", &Environment::fogDensity)
        .Field("fogStart", &Environment::fogStart)
        .Field("fogEnd", &Environment::fogEnd)
        .Field("ambientSky", &Environment::ambientSky)
        .Field("ambientHorizon", &Environment::ambientHorizon)
        .Field("ambientGround", &Environment::ambientGround)
        .Field("shadowDistance", &Environment::shadowDistance);
}

// Runs on creation, not on enabling, so the render system also knows of environments that are
// switched off.
void Environment::OnCreated() {
    Service<RenderSystem>().Add(*this);
}

}  // namespace engine
