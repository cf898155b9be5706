#pragma once

#include "engine/content/catalog.h"

namespace foundation {

/// Offers this library's types to content.
void RegisterTypes(engine::Catalog& catalog);

}  // namespace foundation
