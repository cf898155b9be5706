/*
 * Works out the colour of a filled shape at a point, from a description that is read once. The
 * constructor turns the description into fields and leaves the defaults for missing keys. `At`
 * then picks a colour from the gradient, fades it by the distance to the edge, and applies mottle
 * and shade if their sizes are above 0.
 */
#include "assetgen/pictures/paint.h"

#include "assetgen/pictures/shape.h"
#include "engine/content/plain_values.h"

namespace assetgen {

using namespace engine;

Paint::Paint(const Value& description) : m_colors(Read<Gradient>(Value::Text("#ffffff"))) {
    if (description.isNull()) {
        return;
    }
    if (!description.isMap()) {
        m_colors = Read<Gradient>(description);
        return;
    }
    description.AllowKeys({"color", "linear", "radial", "soft", "mottle", "shade"});
    m_colors = Read(description, "color", m_colors);
    m_radius = Read(description, "radial", m_radius);
    m_edge = std::max(1.0F, Read(description, "soft", m_edge));
    m_mottle = Read(description, "mottle", m_mottle);
    m_shade = Read(description, "shade", m_shade);
    if (const Value* ends = description.Find("linear")) {
        if (ends->items().size() != 2) {
            ends->Fail("expected two points");
        }
        m_from = Read<Vec2>(ends->items()[0]);
        m_to = Read<Vec2>(ends->items()[1]);
    }
}

Color Paint::At(Vec2 point, float distance) const {
    const Vec2 axis = m_to - m_from;
    Color color = m_colors.Evaluate(m_radius.x > 0 ? glm::length(point / m_radius)
                                                   : glm::dot(point - m_from, axis) / glm::dot(axis, axis));
    // The edge itself is half covered. A width of 4 fades from 2 pixels inside to 2 outside.
    const float coverage = Clamp01(0.5F - distance / m_edge);
    color.a *= m_edge > 1 ? glm::smoothstep(0.0F, 1.0F, coverage) : coverage;
    if (m_mottle[1] > 0) {
        color.a *= 1 - m_mottle[0] * Clamp01(0.5F + CloudNoise(point, m_mottle[1]));
    }
    if (m_shade[1] > 0) {
        // Where the noise rises upwards, the billow faces down and darkens. Level noise takes half
        // the amount, so 0.4 leaves 0.8 of the light.
        const float slope = CloudNoise(point + Vec2(0, m_shade[1] / 5), m_shade[1]) - CloudNoise(point, m_shade[1]);
        const float light = 1 - m_shade[0] * Clamp01(0.5F + slope);
        color = color * Color{light, light, light};
    }
    return color;
}

}  // namespace assetgen
