#pragma once

#include "engine/content/catalog.h"

namespace local {

/// Offers this library's types to content.
void RegisterTypes(engine::Catalog& catalog);

}  // namespace local
