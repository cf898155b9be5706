#pragma once

#include <array>
#include <vector>

#include "engine/core/color.h"

namespace assetgen::models {

using engine::Color;
using engine::Mat4;
using engine::Quat;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;

/// Rows of equally many points. Seen from the side that it faces, a grid reads like a page.
using Row = std::vector<Vec3>;
using Grid = std::vector<Row>;

struct Vertex {
    Vec3 position;
    Vec3 normal;
    Vec2 uv;
    Vec3 color{1};  ///< sRGB
};

using Triangle = std::array<Vertex, 3>;

/// A smooth piece of surface. Every model is made of these, because a grid unrolls into a rectangle of texture and
/// is made coarser by leaving out rows and columns.
struct Patch {
    int rows = 0;
    int columns = 0;
    std::vector<Vertex> vertices;

    Vertex& At(int row, int column) { return vertices.at(row * columns + column); }
    const Vertex& At(int row, int column) const { return vertices.at(row * columns + column); }

    /// The point of the triangles at a fractional (column, row).
    Vertex Sample(Vec2 place) const;

    /// Three for each triangle that has an area.
    std::vector<int> Indices() const;

    Patch Transposed() const;
};

/// Cuts a grid along its creases, and gives each piece its normals.
std::vector<Patch> SmoothPatches(const Grid& grid);

/// Keeps only the rows and columns without which the surface would move by more than `tolerance`.
Patch Coarsened(const Patch& patch, float tolerance);

/// The distance from the first row to each row, where they lie furthest apart.
std::vector<float> RowDistances(const Patch& patch);

/// Mixes the corners by weights that add up to 1.
Vertex Mix(const Vertex& a, const Vertex& b, const Vertex& c, Vec3 weights);

}  // namespace assetgen::models
