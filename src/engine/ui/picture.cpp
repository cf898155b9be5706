#include "engine/ui/picture.h"

#include "engine/ui/brush.h"

namespace engine {
namespace {

Rect WithAspect(const Rect& area, const Vec2& shape) {
    const Vec2 room = area.size() / shape;
    const Vec2 half = shape * std::min(room.x, room.y) / 2.0F;
    return {area.center() - half, area.center() + half};
}

void DrawSliced(Brush& brush, Texture& texture, const Rect& area, float slice) {
    const Vec2 corner(std::min({slice, area.width() / 2, area.height() / 2}));
    const Vec2 pixels = Vec2(2 * slice) * brush.pixelsPerUnit();
    const Atlas::Patch patch = brush.atlas().PictureAt(texture, pixels);
    const Atlas::SlicedCells& evenCells = brush.atlas().EvenCellsOf(texture, Atlas::Halvings(texture, pixels));
    const Vec2 min = brush.Snapped(area.min);
    const Vec2 max = brush.Snapped(area.max);
    const Vec2 middle = (min + max) / 2.0F;
    const std::array points{min, glm::min(min + corner, middle), glm::max(max - corner, middle), max};
    constexpr std::array kSources{0.0F, 0.5F, 0.5F, 1.0F};
    for (int y = 0; y < 3; ++y) {
        for (int x = 0; x < 3; ++x) {
            const Rect cell{{points[x].x, points[y].y}, {points[x + 1].x, points[y + 1].y}};
            const Rect source{{kSources[x], kSources[y]}, {kSources[x + 1], kSources[y + 1]}};
            const std::optional<PackedColor>& even = evenCells.at(y * 3 + x);
            if (!even) {
                brush.Quad(patch, cell, source);
            } else if (even->a != 0) {
                // What is stretched shows one colour, and is usually most of a panel: reading it from the picture for
                // each of its pixels would cost more than all the rest.
                brush.Plain(cell, *even);
            }
        }
    }
}

/// A fan from the top through `turns` of a circle, with a triangle to each eighth so that it keeps to the rectangle.
void DrawSector(Brush& brush, const Atlas::Patch& patch, const Rect& area, float turns) {
    const auto corner = [&](const Vec2& source) { return Brush::Corner{glm::mix(area.min, area.max, source), source}; };
    const auto rim = [&](int eighth) {
        const float angle = std::min(eighth / 8.0F, turns) * 2 * kPi;
        const Vec2 direction(std::sin(angle), std::cos(angle));
        return corner(0.5F + 0.5F * direction / std::max(std::abs(direction.x), std::abs(direction.y)));
    };
    for (int eighth = 0; eighth < turns * 8; ++eighth) {
        brush.Triangle(patch, corner(Vec2(0.5F)), rim(eighth), rim(eighth + 1));
    }
}

/// Below this many pixels a side, a picture is drawn whole: its empty cells would save too little.
constexpr float kSmallestTrimmed = 32;

/// Whether x and y on the screen each depend on only the same axis of the node, exactly. Only then do the edges of
/// neighbouring quads that are split differently meet without a gap or an overlap.
bool IsAxisAligned(const Mat4& toScreen) {
    return toScreen[0].y == 0 && toScreen[1].x == 0 && toScreen[0].w == 0 && toScreen[1].w == 0;
}

/// Draws the part of `picture` up to `shown` (0..1) over `area` as it would be whole, but leaves out the cells of it
/// that hold nothing visible, such as the inside of a ring, and reads none of those that hold one colour, such as the
/// inside of a disc: an overlay's cost is the pixels that it covers, and more for those read from a picture.
void DrawTrimmed(Brush& brush, Texture& picture, const Rect& area, const Vec2& shown) {
    constexpr int kCells = 8;
    const Vec2 pixels = area.size() * brush.pixelsPerUnit();
    const Atlas::Patch patch = brush.atlas().PictureAt(picture, pixels);
    if (!brush.atlas().Holds(patch) || !IsAxisAligned(brush.placement().toScreen) || pixels.x < kSmallestTrimmed ||
        pixels.y < kSmallestTrimmed) {
        brush.Quad(patch, {area.min, area.min + area.size() * shown}, {Vec2(0), shown});
        return;
    }
    // Reduced copies and bilinear filtering reach this far beyond a cell.
    const float texelsPerPixel = std::max(picture.width() / pixels.x, picture.height() / pixels.y);
    const Atlas::Cells& cells = brush.atlas().CellsOf(picture, 2 * static_cast<int>(std::ceil(texelsPerPixel)) + 2);
    // Cells alike are drawn together: empty ones not at all, even ones plain in their colour, the rest from the
    // picture.
    const auto kind = [&](int row, int column) {
        const int cell = row * kCells + column;
        const bool even = (cells.even >> cell & 1U) != 0;
        return std::tuple((cells.visible >> cell & 1U) != 0, even, even ? cells.colors.at(cell) : PackedColor{});
    };
    const auto rowsAlike = [&](int a, int b) {
        for (int column = 0; column < kCells; ++column) {
            if (kind(a, column) != kind(b, column)) {
                return false;
            }
        }
        return true;
    };
    for (int row = 0; row < kCells;) {
        int end = row + 1;
        for (; end < kCells && rowsAlike(row, end); ++end) {
        }
        for (int column = 0; column < kCells;) {
            const auto [visible, even, color] = kind(row, column);
            int last = column + 1;
            for (; last < kCells && kind(row, last) == kind(row, column); ++last) {
            }
            const Rect source{Vec2(static_cast<float>(column), static_cast<float>(row)) / float{kCells},
                              glm::min(Vec2(static_cast<float>(last), static_cast<float>(end)) / float{kCells}, shown)};
            const Rect cell{area.min + area.size() * source.min, area.min + area.size() * source.max};
            if (visible && source.min.x < source.max.x) {
                if (even) {
                    brush.Plain(cell, color);
                } else {
                    brush.Quad(patch, cell, source);
                }
            }
            column = last;
        }
        row = end;
    }
}

/// Draws a picture that changes along its width only without reading it, as plain bands between its stops. Filtering
/// holds the colour of the outer texels out to the edges.
bool DrawnAsGradient(Brush& brush, const Texture& picture, const Rect& area) {
    const Vec2 pixels = area.size() * brush.pixelsPerUnit();
    if (!IsAxisAligned(brush.placement().toScreen) || Atlas::Halvings(picture, pixels) > 0) {
        return false;
    }
    const std::optional<Atlas::Gradient>& gradient = brush.atlas().GradientOf(picture);
    if (!gradient) {
        return false;
    }
    const auto band = [&](float from, float to, const PackedColor& left, const PackedColor& right) {
        if (left.a != 0 || right.a != 0) {
            brush.Band({{glm::mix(area.min.x, area.max.x, from), area.min.y},
                        {glm::mix(area.min.x, area.max.x, to), area.max.y}},
                       left, right);
        }
    };
    const auto& stops = gradient->stops;
    band(0, stops.front().first, stops.front().second, stops.front().second);
    for (std::size_t i = 1; i < stops.size(); ++i) {
        band(stops[i - 1].first, stops[i].first, stops[i - 1].second, stops[i].second);
    }
    band(stops.back().first, 1, stops.back().second, stops.back().second);
    return true;
}

}  // namespace

void Picture::Describe(TypeBuilder<Picture>& type) {
    type.Base<Graphic>()
        .Field("texture", &Picture::texture)
        .Field("slice", &Picture::slice)
        .Field("keepAspect", &Picture::keepAspect)
        .Field("fillMode", &Picture::fillMode)
        .Property("fill", &Picture::fill, &Picture::SetFill);
}

void Picture::Draw(Brush& brush) const {
    const Rect& rect = brush.placement().rect;
    const Rect area = keepAspect && texture ? WithAspect(rect, Vec2(texture->width(), texture->height())) : rect;
    const Vec2 shown(fillMode == FillMode::Horizontal ? m_fill : 1, 1);
    const Rect filled{area.min, area.min + area.size() * shown};
    const auto patch = [&] {
        return texture ? brush.atlas().PictureAt(*texture, area.size() * brush.pixelsPerUnit()) : brush.atlas().white();
    };
    if (fillMode == FillMode::Clockwise && m_fill < 1) {
        DrawSector(brush, patch(), area, m_fill);
    } else if (!texture) {
        brush.Fill(filled);
    } else if (slice > 0) {
        DrawSliced(brush, *texture, filled, slice);
    } else if (m_fill < 1 || !DrawnAsGradient(brush, *texture, area)) {
        DrawTrimmed(brush, *texture, area, shown);
    }
}

}  // namespace engine
