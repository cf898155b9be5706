#pragma once

#include "assetgen/models/model.h"

namespace assetgen::models {

/// Colours a model by its description's `paint` and `light`: pieces of a painted material get a place on one
/// texture, and all others vertex colours.
void Paint(Model& model, const Value& description);

}  // namespace assetgen::models
