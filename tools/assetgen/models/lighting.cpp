/*
 * Works out the light on a vertex from an ambient colour, lamps and nearby geometry. The
 * constructor marks the cells of a cubic grid that shaded triangles pass through. At adds up
 * ambient and lamps, then darkens the sum by Openness, which follows rays through that grid.
 * Corner and cell size must be set before Fill runs, since Cell depends on both.
 */
#include "assetgen/models/lighting.h"

namespace assetgen::models {
namespace {

constexpr int kCells = 256;
constexpr int kRays = 64;
// Only near surfaces shade: on a model 10 long, a cell is about 0.04 and a ray reaches about 0.55.
constexpr int kReachInCells = 14;

/// Evenly spread, along a spiral that turns by the golden angle.
std::vector<Vec3> AllDirections() {
    std::vector<Vec3> directions;
    for (int i = 0; i < kRays; ++i) {
        // Equal steps in height cut a sphere into bands of equal area, so no direction is
        // favoured.
        const float y = 1 - (2.0F * i + 1) / kRays;
        const float radius = std::sqrt(1 - y * y);
        directions.emplace_back(radius * std::cos(2.39996F * i), y, radius * std::sin(2.39996F * i));
    }
    return directions;
}

}  // namespace

Lighting::Lighting(const Model& model, const Value& description)
    : m_ambient(Read(description, "ambient", Color{}).vector()),
      m_shade(Read(description, "shade", 0.6F)),
      m_rays(AllDirections()),
      m_solid(kCells * kCells * kCells) {
    description.AllowKeys({"ambient", "shade", "lamps"});
    for (const Value& lamp : Optional(description, "lamps").items()) {
        AddLamps(lamp);
    }
    Row corners;
    for (const Piece& piece : model.pieces) {
        for (const int index : piece.look.shaded ? piece.patch.Indices() : std::vector<int>{}) {
            corners.push_back(piece.patch.vertices[index].position);
        }
    }
    Vec3 high{};
    for (const Vec3& corner : corners) {
        m_corner = glm::min(m_corner, corner);
        high = glm::max(high, corner);
    }
    const Vec3 size = high - m_corner;
    // Dividing by one less than kCells puts the far corner in the last cell instead of just beyond
    // it. The minimum of 1 keeps the cell size above zero when nothing is shaded.
    m_cellSize = std::max({size.x, size.y, size.z, 1.0F}) / (kCells - 1);
    for (std::size_t i = 0; i < corners.size(); i += 3) {
        Fill(corners[i], corners[i + 1], corners[i + 2]);
    }
}

void Lighting::AddLamps(const Value& description) {
    description.AllowKeys({"at", "color", "range"});
    for (const Vec3& position : ReadList<Vec3>(description["at"])) {
        m_lamps.push_back({position, Read<Color>(description["color"]).vector(), description["range"].AsFloat()});
    }
}

void Lighting::Fill(const Vec3& a, const Vec3& b, const Vec3& c) {
    // Samples lie 0.6 of a cell apart along both edges, to leave few gaps. If two corners
    // coincide, the step is infinite and its loop runs once.
    const float stepB = 0.6F * m_cellSize / glm::distance(a, b);
    const float stepC = 0.6F * m_cellSize / glm::distance(a, c);
    for (float u = 0; u <= 1; u += stepB) {
        for (float v = 0; u + v <= 1; v += stepC) {
            if (const auto cell = Cell(a + (b - a) * u + (c - a) * v)) {
                m_solid[*cell] = true;
            }
        }
    }
}

std::optional<std::size_t> Lighting::Cell(const Vec3& point) const {
    std::size_t index = 0;
    for (int axis = 0; axis < 3; ++axis) {
        const float place = (point[axis] - m_corner[axis]) / m_cellSize;
        if (place < 0 || place >= kCells) {
            return {};
        }
        // Cell (1, 2, 3) gets the index 1 * 65536 + 2 * 256 + 3 = 66051. A point off the grid has
        // none, which Openness takes as free.
        index = index * kCells + static_cast<std::size_t>(place);
    }
    return index;
}

float Lighting::Openness(const Vertex& point) const {
    // Starts off the surface, so that its own cells do not block the rays.
    const Vec3 start = point.position + point.normal * (1.7F * m_cellSize);
    float blocked = 0;
    float total = 0;
    for (const Vec3& ray : m_rays) {
        const float weight = glm::dot(ray, point.normal);
        if (weight <= 0) {
            continue;
        }
        total += weight;
        for (int step = 1; step <= kReachInCells; ++step) {
            if (const auto cell = Cell(start + ray * (m_cellSize * step)); cell && m_solid[*cell]) {
                // Near obstacles darken more: a hit at the first step counts about 0.96 of the
                // ray's weight, one at the last 0.4.
                blocked += weight * (1 - 0.6F * step / kReachInCells);
                break;
            }
        }
    }
    return total > 0 ? 1 - blocked / total : 1;
}

Vec3 Lighting::At(const Vertex& point) const {
    Vec3 light = m_ambient;
    for (const Lamp& lamp : m_lamps) {
        const Vec3 way = (lamp.position - point.position) / lamp.range;
        // Light wraps a little round the form: a surface edge-on to the lamp still gets 0.2, and
        // it fades out at a cosine of -0.25.
        const float facing = std::max(0.0F, 0.2F + 0.8F * glm::dot(engine::Normalized(way), point.normal));
        // At a distance equal to the range this is 2, which leaves a quarter of the light.
        const float falloff = 1 + engine::SqrLength(way);
        light += lamp.color * (facing / (falloff * falloff));
    }
    // With a shade of 0.6, a point half open keeps 0.7 of its light.
    return light * glm::mix(1.0F, Openness(point), m_shade);
}

}  // namespace assetgen::models
