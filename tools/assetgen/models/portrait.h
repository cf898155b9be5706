#pragma once

#include "assetgen/models/model.h"

namespace assetgen::models {

/// A lit picture of a painted model on a transparent ground, filling the frame. `description` is `{width, height,
/// from}`.
Image DrawPortrait(const Model& model, const Value& description);

}  // namespace assetgen::models
