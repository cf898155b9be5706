#pragma once

#include "engine/content/value.h"
#include "engine/core/curve.h"

/// How the core's value types are written in a document. Each function throws a ContentError on anything else.
namespace engine {

inline void ReadPlain(const Value& value, bool& out) {
    out = value.AsBool();
}
inline void ReadPlain(const Value& value, int& out) {
    out = value.AsInt();
}
inline void ReadPlain(const Value& value, float& out) {
    out = value.AsFloat();
}
inline void ReadPlain(const Value& value, double& out) {
    out = value.AsNumber();
}
void ReadPlain(const Value& value, std::uint8_t& out);

/// A value that is left out is the empty text.
void ReadPlain(const Value& value, std::string& out);

/// `[x, y, ...]`, or one number for every axis.
void ReadPlain(const Value& value, Vec2& out);
void ReadPlain(const Value& value, Vec3& out);
void ReadPlain(const Value& value, Vec4& out);

/// Euler angles, `[x, y, z]`.
void ReadPlain(const Value& value, Quat& out);

/// `"#rrggbb"`, `"#rrggbbaa"`, `[r, g, b]` or `[r, g, b, a]`.
void ReadPlain(const Value& value, Color& out);

/// One number for a constant, or a list of keys. `[time, value]` is joined to its neighbours by straight lines;
/// `[time, value, slope]` and `[time, value, slopeIn, slopeOut]` give the tangents, so a slope of 0 eases.
void ReadPlain(const Value& value, Curve& out);

/// One colour, or a list of `[time, colour]`.
void ReadPlain(const Value& value, Gradient& out);

template <class T>
T Read(const Value& value) {
    T out{};
    ReadPlain(value, out);
    return out;
}

/// The value under `key`, or `fallback` when the map has none.
template <class T>
T Read(const Value& map, std::string_view key, T fallback) {
    const Value* value = map.Find(key);
    return value != nullptr ? Read<T>(*value) : fallback;
}

}  // namespace engine
