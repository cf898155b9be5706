#pragma once

#include "engine/core/math.h"

namespace engine {

/// A colour as an author picks it: sRGB, not premultiplied. The default is opaque white.
struct Color {
    float r = 1;
    float g = 1;
    float b = 1;
    float a = 1;

    static Color FromVector(const Vec4& v) { return {v.r, v.g, v.b, v.a}; }

    Vec4 vector() const { return {r, g, b, a}; }
    Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }

    bool operator==(const Color&) const = default;
};

inline Color operator*(const Color& a, const Color& b) {
    return Color::FromVector(a.vector() * b.vector());
}

inline Color Lerp(const Color& from, const Color& to, float t) {
    return Color::FromVector(Lerp(from.vector(), to.vector(), t));
}

}  // namespace engine
