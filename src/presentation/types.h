#pragma once

#include "engine/content/catalog.h"

namespace presentation {

/// Offers this library's types to content.
void RegisterTypes(engine::Catalog& catalog);

// Each folder lists its own.
void RegisterHudTypes(engine::Catalog& catalog);
void RegisterMenuTypes(engine::Catalog& catalog);  ///< The widgets of the hud folder that menus use.
void RegisterCamerasTypes(engine::Catalog& catalog);
void RegisterAudioTypes(engine::Catalog& catalog);
void RegisterNoiseTypes(engine::Catalog& catalog);
void RegisterEffectsTypes(engine::Catalog& catalog);

}  // namespace presentation
