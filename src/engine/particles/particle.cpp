/*
 * Reads spreads from content and draws random values from them.
 */
#include "engine/particles/particle.h"

#include "engine/content/plain_values.h"
#include "engine/core/random.h"

namespace engine {
namespace {

template <class T>
Spread<T> ReadSpread(const Value& value) {
    // A list of exactly two gives the two ends; a list of any other length is read whole as one
    // value.
    if (value.isList() && value.items().size() == 2) {
        return {Read<T>(value.items()[0]), Read<T>(value.items()[1])};
    }
    return Read<T>(value);
}

}  // namespace

void ReadPlain(const Value& value, Spread<float>& out) {
    out = ReadSpread<float>(value);
}

void ReadPlain(const Value& value, Spread<Color>& out) {
    out = ReadSpread<Color>(value);
}

float RandomIn(const Spread<float>& spread) {
    return spread.min == spread.max ? spread.min : Random::Range(spread.min, spread.max);
}

Color RandomIn(const Spread<Color>& spread) {
    // One draw moves all channels together, so the result lies on the line between the two
    // colours.
    return spread.min == spread.max ? spread.min : Lerp(spread.min, spread.max, Random::Value());
}

}  // namespace engine
