#include "engine/render/triangle_batch.h"

#include <array>
#include <utility>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 3> kTriangle{0, 1, 2};
constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};

}  // namespace

bool BatchStyle::operator==(const BatchStyle& other) const {
    const bool sameClip = clip && other.clip ? clip->min == other.clip->min && clip->max == other.clip->max
                                             : clip.has_value() == other.clip.has_value();
    return texture == other.texture && blend == other.blend && sameClip && depthTest == other.depthTest &&
           fog == other.fog;
}

void TriangleBatch::Clear() {
    m_vertices.clear();
    m_indices.clear();
    m_runs.clear();
    SetStyle({});
}

void TriangleBatch::SetStyle(const BatchStyle& style) {
    m_style = style;
    m_styleChanged = m_runs.empty() || m_runs.back().style != style;
}

void TriangleBatch::AddTriangle(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c) {
    AddIndices(kTriangle, m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c});
}

void TriangleBatch::AddQuad(const BatchVertex& a, const BatchVertex& b, const BatchVertex& c, const BatchVertex& d) {
    AddIndices(kQuad, m_vertices.size());
    m_vertices.insert(m_vertices.end(), {a, b, c, d});
}

void TriangleBatch::Append(const TriangleBatch& other, const Mat4& transform) {
    for (const Run& run : other.m_runs) {
        SetStyle(run.style);
        AddIndices(other.indices().subspan(run.firstIndex, run.indexCount), m_vertices.size());
    }
    for (const BatchVertex& vertex : other.m_vertices) {
        m_vertices.push_back({Vec3(transform * Vec4(vertex.position, 1)), vertex.uv, vertex.color});
    }
}

void TriangleBatch::AddIndices(std::span<const std::uint32_t> indices, std::size_t base) {
    if (std::exchange(m_styleChanged, false)) {
        m_runs.push_back({m_style, static_cast<std::uint32_t>(m_indices.size()), 0});
    }
    m_runs.back().indexCount += static_cast<std::uint32_t>(indices.size());
    for (const std::uint32_t index : indices) {
        m_indices.push_back(static_cast<std::uint32_t>(base) + index);
    }
}

}  // namespace engine
