/*
 * Cuts grids into smooth patches, gives them normals, and samples, triangulates and thins them.
 * The work is written for rows only, and columns are handled by transposing a patch, repeating the
 * step and transposing back. Transposing also flips the side a patch faces, so SmoothPatches
 * restores the orientation before it finds normals. Sample and Indices must split a cell along the
 * same diagonal, or painted points would leave the drawn surface.
 */
#include "assetgen/models/patch.h"

namespace assetgen::models {
namespace {

constexpr float kCreaseDegrees = 52;
constexpr float kSamePoint = 1e-4F;

// Both `first` and `last` are included.
Patch Rows(const Patch& patch, int first, int last) {
    const auto start = patch.vertices.begin();
    return {last - first + 1, patch.columns, {start + first * patch.columns, start + (last + 1) * patch.columns}};
}

float Bend(const Vertex& before, const Vertex& at, const Vertex& after) {
    const Vec3 in = at.position - before.position;
    const Vec3 out = after.position - at.position;
    // A step of almost no length has no useful direction, so it counts as no bend.
    return std::min(glm::length(in), glm::length(out)) < kSamePoint ? 0 : engine::Angle(in, out);
}

bool IsCrease(const Patch& patch, int row) {
    float sum = 0;
    for (int column = 0; column < patch.columns; ++column) {
        sum += Bend(patch.At(row - 1, column), patch.At(row, column), patch.At(row + 1, column));
    }
    // Compares the average bend over the columns with the limit. With 4 columns the sum must
    // exceed 208: four bends of 60 degrees make a crease, but three of them and a collapsed
    // column, 180 in all, do not.
    return sum > kCreaseDegrees * patch.columns;
}

std::vector<Patch> SplitAtCreasedRows(const Patch& patch) {
    std::vector<Patch> pieces;
    for (int first = 0, row = 1; row < patch.rows; ++row) {
        // The last row is tested first because IsCrease needs a row on either side.
        if (row == patch.rows - 1 || IsCrease(patch, row)) {
            pieces.push_back(Rows(patch, first, row));
            // The creased row ends one piece and begins the next, so each gets its own normals
            // there. With 5 rows and a crease at row 2, the pieces are rows 0 to 2 and 2 to 4.
            first = row;
        }
    }
    return pieces;
}

void JoinNormals(Vertex& a, Vertex& b) {
    if (glm::distance(a.position, b.position) < kSamePoint && engine::Angle(a.normal, b.normal) < kCreaseDegrees) {
        // Where a surface closes on itself, as round a tube, the first and last columns are
        // separate vertices at one point. Sharing the summed normal hides the seam.
        a.normal = b.normal = a.normal + b.normal;
    }
}

/// False for a patch without any area.
bool FindNormals(Patch& patch) {
    bool hasArea = false;
    for (int row = 0; row + 1 < patch.rows; ++row) {
        for (int column = 0; column + 1 < patch.columns; ++column) {
            const std::array corners{&patch.At(row, column), &patch.At(row, column + 1), &patch.At(row + 1, column),
                                     &patch.At(row + 1, column + 1)};
            // The cross product of the diagonals still works when one side of the cell has shrunk
            // to a point. Normalizing makes large and small cells count alike.
            const Vec3 normal = engine::Normalized(
                glm::cross(corners[1]->position - corners[2]->position, corners[3]->position - corners[0]->position));
            hasArea = hasArea || normal != Vec3{};
            for (Vertex* corner : corners) {
                // Adds to what is already there, so the normals must be zero on entry.
                corner->normal += normal;
            }
        }
    }
    for (int row = 0; row < patch.rows; ++row) {
        JoinNormals(patch.At(row, 0), patch.At(row, patch.columns - 1));
    }
    for (Vertex& vertex : patch.vertices) {
        vertex.normal = glm::length(vertex.normal) > kSamePoint ? glm::normalize(vertex.normal) : engine::kUp;
    }
    return hasArea;
}

/// How far `row` lies from the straight way between two other rows.
float Deviation(const Patch& patch, int first, int row, int last) {
    float worst = 0;
    for (int column = 0; column < patch.columns; ++column) {
        const Vec3 start = patch.At(first, column).position;
        // If both end rows share a point, there is no direction, and the deviation becomes the
        // distance from that point.
        const Vec3 way = engine::Normalized(patch.At(last, column).position - start);
        const Vec3 offset = patch.At(row, column).position - start;
        worst = std::max(worst, glm::length(offset - way * glm::dot(offset, way)));
    }
    return worst;
}

/// Adds the rows that matter after `first`, up to and including `last`.
void KeepRows(const Patch& patch, int first, int last, float tolerance, Patch& kept) {
    // `first` must already be in `kept`. The row that strays furthest beyond the tolerance splits
    // the range in two; the halves are handled from first to last, so rows are appended in order.
    // When none strays that far, only `last` is added.
    int furthest = first;
    float worst = tolerance;
    for (int row = first + 1; row < last; ++row) {
        if (const float deviation = Deviation(patch, first, row, last); deviation > worst) {
            worst = deviation;
            furthest = row;
        }
    }
    if (furthest != first) {
        KeepRows(patch, first, furthest, tolerance, kept);
        KeepRows(patch, furthest, last, tolerance, kept);
        return;
    }
    std::ranges::copy(Rows(patch, last, last).vertices, std::back_inserter(kept.vertices));
    ++kept.rows;
}

Patch WithFewerRows(const Patch& patch, float tolerance) {
    Patch kept = Rows(patch, 0, 0);
    KeepRows(patch, 0, patch.rows - 1, tolerance, kept);
    return kept;
}

}  // namespace

Vertex Mix(const Vertex& a, const Vertex& b, const Vertex& c, Vec3 weights) {
    const auto mix = [&](auto member) { return a.*member * weights.x + b.*member * weights.y + c.*member * weights.z; };
    return {mix(&Vertex::position), engine::Normalized(mix(&Vertex::normal)), mix(&Vertex::uv), mix(&Vertex::color)};
}

Vertex Patch::Sample(Vec2 place) const {
    // A place on the last column belongs to the cell before it, with a fraction of 1, so the
    // neighbours read below exist.
    const int column = std::min(static_cast<int>(place.x), columns - 2);
    const int row = std::min(static_cast<int>(place.y), rows - 2);
    const Vec2 f = place - Vec2(column, row);
    const Vertex& right = At(row, column + 1);
    const Vertex& below = At(row + 1, column);
    // The cell is split from its right to its lower left corner. A fraction of (0.75, 0.5) lies in
    // the second triangle, with weights 0.25 for the opposite corner, 0.5 for `right` and 0.25 for
    // `below`.
    return f.x + f.y <= 1 ? Mix(At(row, column), right, below, {1 - f.x - f.y, f.x, f.y})
                          : Mix(At(row + 1, column + 1), right, below, {f.x + f.y - 1, 1 - f.y, 1 - f.x});
}

std::vector<int> Patch::Indices() const {
    std::vector<int> indices;
    const auto add = [&](int a, int b, int c) {
        const Vec3 corner = vertices[a].position;
        // The length is twice the triangle's area; cells at a collapsed row lose one triangle
        // here.
        if (glm::length(glm::cross(vertices[b].position - corner, vertices[c].position - corner)) > 1e-6F) {
            indices.insert(indices.end(), {a, b, c});
        }
    };
    for (int row = 0; row + 1 < rows; ++row) {
        for (int at = row * columns; at + 1 < (row + 1) * columns; ++at) {
            add(at, at + 1, at + columns);
            add(at + 1, at + columns + 1, at + columns);
        }
    }
    return indices;
}

Patch Patch::Transposed() const {
    // Copying the vertices only gives the result its size, as each one is overwritten below.
    Patch result{columns, rows, vertices};
    for (int row = 0; row < rows; ++row) {
        for (int column = 0; column < columns; ++column) {
            result.vertices[column * rows + row] = At(row, column);
        }
    }
    return result;
}

std::vector<Patch> SmoothPatches(const Grid& grid) {
    Patch whole{static_cast<int>(grid.size()), static_cast<int>(grid.at(0).size())};
    for (const Row& row : grid) {
        for (const Vec3& point : row) {
            whole.vertices.push_back({point});
        }
    }
    std::vector<Patch> patches;
    for (const Patch& band : SplitAtCreasedRows(whole)) {
        // Columns are tested within one band at a time, so a crease may cut one band and leave the
        // next whole.
        for (const Patch& piece : SplitAtCreasedRows(band.Transposed())) {
            if (Patch patch = piece.Transposed(); FindNormals(patch)) {
                patches.push_back(std::move(patch));
            }
        }
    }
    return patches;
}

Patch Coarsened(const Patch& patch, float tolerance) {
    // The second pass judges columns by the rows that the first one kept.
    return WithFewerRows(WithFewerRows(patch, tolerance).Transposed(), tolerance).Transposed();
}

std::vector<float> RowDistances(const Patch& patch) {
    std::vector<float> distances{0};
    for (int row = 1; row < patch.rows; ++row) {
        // Even rows that coincide get a tiny step, so that a chart has some length and finding a
        // place between two rows does not divide by zero.
        float step = kSamePoint;
        for (int column = 0; column < patch.columns; ++column) {
            step = std::max(step, glm::distance(patch.At(row - 1, column).position, patch.At(row, column).position));
        }
        distances.push_back(distances.back() + step);
    }
    return distances;
}

}  // namespace assetgen::models
