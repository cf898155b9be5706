#pragma once

#include "engine/content/catalog.h"

namespace match {

/// Offers this library's types to content.
void RegisterTypes(engine::Catalog& catalog);

// Each folder lists its own.
void RegisterNetplayTypes(engine::Catalog& catalog);
void RegisterMatchmakerTypes(engine::Catalog& catalog);
void RegisterResultsTypes(engine::Catalog& catalog);
void RegisterOutfittingTypes(engine::Catalog& catalog);
void RegisterHangarTypes(engine::Catalog& catalog);

}  // namespace match
