#pragma once

#include "engine/content/value.h"
#include "engine/core/color.h"

namespace engine {

/// Position and velocity are in the space of its system.
struct Particle {
    Vec3 position;
    float age = 0;
    Vec3 velocity;
    float lifetime = 0;
    Color color;
    float size = 1;
    float rotation = 0;
    float spin = 0;             ///< Degrees a second, on top of `rotation`.
    bool startsRibbon = false;  ///< It is not joined to the particle before it.

    bool alive() const { return age < lifetime; }
    void Kill() { lifetime = 0; }
};

/// Two ends between which each particle draws its own value. Written as one value, or as `[min, max]`.
template <class T>
struct Spread {
    Spread(const T& both = {}) : min(both), max(both) {}
    Spread(const T& low, const T& high) : min(low), max(high) {}

    T min;
    T max;
};

void ReadPlain(const Value& value, Spread<float>& out);
void ReadPlain(const Value& value, Spread<Color>& out);

float RandomIn(const Spread<float>& spread);
Color RandomIn(const Spread<Color>& spread);

}  // namespace engine
