#pragma once

namespace engine {

/// Smooth gradient noise in about 0..1, the same on every run.
float PerlinNoise(float x, float y);

}  // namespace engine
