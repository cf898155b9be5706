/*
 * Shares rows of work between threads, and blurs and samples a square grid that wraps at its
 * edges. The blur makes the same pass twice, and the second pass also undoes the swap of axes made
 * by the first. Within a pass, each task writes only its own column of the result, so the rows can
 * run in parallel.
 */
#include "assetgen/terrain/field.h"

#include <atomic>
#include <thread>

namespace assetgen::terrain {
namespace {

/// Blurs along the rows and turns them into columns, so that doing it twice blurs both ways.
Field BlurAndTranspose(const Field& field, int radius) {
    Field result(field.side());
    ForEachRow(field.side(), [&](int y) {
        float sum = 0;
        for (int x = -radius; x <= radius; ++x) {
            sum += field.At(x, y);
        }
        for (int x = 0; x < field.side(); ++x) {
            result.At(y, x) = sum / static_cast<float>(2 * radius + 1);
            // Sliding the window keeps the cost independent of the radius: with radius 1, the sum
            // over samples -1, 0 and 1 gains 2 and loses -1.
            sum += field.At(x + radius + 1, y) - field.At(x - radius, y);
        }
    });
    return result;
}

}  // namespace

void ForEachRow(int count, const std::function<void(int)>& row) {
    // Declared before the workers so that it outlives them: destroying the vector joins the
    // threads, so the function returns only once the rows are done.
    std::atomic<int> next = 0;
    std::vector<std::jthread> workers(std::max(1U, std::thread::hardware_concurrency()));
    for (std::jthread& worker : workers) {
        worker = std::jthread([&] {
            for (int y = next++; y < count; y = next++) {
                row(y);
            }
        });
    }
}

float Field::Between(Vec2 place) const {
    // Rounding down, not towards zero, keeps `t` in 0..1 for negative places: -0.25 gives corner
    // -1 and `t` 0.75.
    const Vec2 corner = glm::floor(place);
    const Vec2 t = place - corner;
    const int x = static_cast<int>(corner.x);
    const int y = static_cast<int>(corner.y);
    return glm::mix(glm::mix(At(x, y), At(x + 1, y), t.x), glm::mix(At(x, y + 1), At(x + 1, y + 1), t.x), t.y);
}

Vec3 Field::Normal(int x, int y, float spacing) const {
    return glm::normalize(Vec3{At(x - 1, y) - At(x + 1, y), 2 * spacing, At(x, y - 1) - At(x, y + 1)});
}

Field Field::Blurred(int radius) const {
    return BlurAndTranspose(BlurAndTranspose(*this, radius), radius);
}

}  // namespace assetgen::terrain
