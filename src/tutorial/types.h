#pragma once

#include "engine/content/catalog.h"

namespace tutorial {

/// Offers this library's types to content.
void RegisterTypes(engine::Catalog& catalog);

// Each folder lists its own.
void RegisterStepsTypes(engine::Catalog& catalog);
void RegisterHudTypes(engine::Catalog& catalog);
void RegisterMarkersTypes(engine::Catalog& catalog);
void RegisterCamerasTypes(engine::Catalog& catalog);
void RegisterAudioTypes(engine::Catalog& catalog);
void RegisterScoreTypes(engine::Catalog& catalog);
void RegisterDebriefingTypes(engine::Catalog& catalog);

}  // namespace tutorial
