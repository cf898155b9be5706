#include "engine/render/triangle_batch.h"

#include <array>
#include <cmath>
#include <utility>

#include <glm/trigonometric.hpp>

namespace engine {
namespace {

constexpr std::array<std::uint32_t, 3> kTriangle{0, 1, 2};
constexpr std::array<std::uint32_t, 6> kQuad{0, 1, 2, 0, 2, 3};
/// Each corner after the second closes a triangle with the one before it and the first.
constexpr std::array<std::uint32_t, 18> kOctagonFan{0, 1, 2, 0, 2, 3, 0, 3, 4, 0, 4, 5, 0, 5, 6, 0, 6, 7};

/// The most pieces of a group that regrouping compares a triangle with.
constexpr int kLongestSearch = 48;

/// Boxes that merely touch do not overlap: the rasteriser gives a pixel centre on the edge between them to one side
/// only, so neighbours such as a panel's cells never blend into the same pixel.
bool Overlap(const Rect& a, const Rect& b) {
    return a.min.x < b.max.x && b.min.x < a.max.x && a.min.y < b.max.y && b.min.y < a.max.y;
}

Rect Around(const Rect& a, const Rect& b) {
    return {glm::min(a.min, b.min), glm::max(a.max, b.max)};
}

}  // namespace

std::array<Vec2, 8> Octagon(float apothem) {
    std::array<Vec2, 8> corners;
    const float radius = apothem / std::cos(glm::radians(22.5F));
    for (std::size_t i = 0; i < corners.size(); ++i) {
        const float angle = glm::radians(22.5F + 45.0F * static_cast<float>(i));
        corners[i] = Vec2(std::cos(angle), std::sin(angle)) * radius;
    }
    return corners;
}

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

void TriangleBatch::AddOctagon(std::span<const BatchVertex, 8> corners) {
    AddIndices(kOctagonFan, m_vertices.size());
    m_vertices.insert(m_vertices.end(), corners.begin(), corners.end());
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

void TriangleBatch::AppendRegrouped(const TriangleBatch& other) {
    Regroup(other);
    const std::size_t base = m_vertices.size();
    for (std::size_t group = 0; group < m_groups.size(); ++group) {
        SetStyle(*m_groups[group].style);
        for (const Piece& piece : m_pieces) {
            if (piece.group == group) {
                AddIndices(other.indices().subspan(piece.firstIndex, piece.indexCount), base);
            }
        }
    }
    m_vertices.insert(m_vertices.end(), other.m_vertices.begin(), other.m_vertices.end());
}

void TriangleBatch::Regroup(const TriangleBatch& other) {
    m_pieces.clear();
    m_groups.clear();
    const std::span<const std::uint32_t> indices = other.indices();
    for (const Run& run : other.m_runs) {
        const std::uint32_t end = run.firstIndex + run.indexCount;
        for (std::uint32_t first = run.firstIndex; first < end;) {
            // The two triangles of a quad cover the box around them, and are placed as one.
            const bool isQuad =
                first + 6 <= end && indices[first + 3] == indices[first] && indices[first + 4] == indices[first + 2];
            const std::uint32_t count = isQuad ? 6 : 3;
            Place(run, first, count, other.BoundsOf(first, count));
            first += count;
        }
    }
}

void TriangleBatch::Place(const Run& run, std::uint32_t first, std::uint32_t count, const Rect& bounds) {
    if (!m_pieces.empty()) {
        Piece& last = m_pieces.back();
        const bool sameRun = last.firstIndex + last.indexCount == first && first > run.firstIndex;
        if (sameRun && Overlap(last.bounds, bounds) && LatestGroupUnder(bounds, last.group + 1) < 0) {
            last.indexCount += count;
            last.bounds = Around(last.bounds, bounds);
            m_groups[last.group].bounds = Around(m_groups[last.group].bounds, bounds);
            return;
        }
    }
    // It may be drawn with the last group that draws something under it, or any after it. The earliest one leaves the
    // later ones clear for what comes over it.
    const std::ptrdiff_t under = LatestGroupUnder(bounds, 0);
    std::size_t group = 0;
    for (group = static_cast<std::size_t>(std::max<std::ptrdiff_t>(under, 0));
         group < m_groups.size() && *m_groups[group].style != run.style; ++group) {
    }
    if (group == m_groups.size()) {
        m_groups.push_back({&run.style, bounds});
    }
    Group& joined = m_groups[group];
    m_pieces.push_back({first, count, bounds, group, joined.lastPiece});
    joined.lastPiece = static_cast<std::ptrdiff_t>(m_pieces.size()) - 1;
    joined.bounds = Around(joined.bounds, bounds);
}

std::ptrdiff_t TriangleBatch::LatestGroupUnder(const Rect& bounds, std::size_t lowest) const {
    for (auto group = static_cast<std::ptrdiff_t>(m_groups.size()) - 1; group >= static_cast<std::ptrdiff_t>(lowest);
         --group) {
        if (!Overlap(m_groups[group].bounds, bounds)) {
            continue;
        }
        // Beyond a few pieces it is cheaper to assume that one lies under it, which only keeps it later.
        int looked = 0;
        for (std::ptrdiff_t piece = m_groups[group].lastPiece; piece >= 0; piece = m_pieces[piece].previousInGroup) {
            if (Overlap(m_pieces[piece].bounds, bounds) || ++looked > kLongestSearch) {
                return group;
            }
        }
    }
    return -1;
}

Rect TriangleBatch::BoundsOf(std::uint32_t first, std::uint32_t count) const {
    Rect bounds{Vec2(INFINITY), Vec2(-INFINITY)};
    for (const std::uint32_t index : indices().subspan(first, count)) {
        const Vec2 point(m_vertices[index].position);
        bounds = {glm::min(bounds.min, point), glm::max(bounds.max, point)};
    }
    return bounds;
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
