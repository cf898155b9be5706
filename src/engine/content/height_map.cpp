/*
 * Turns a grey picture into a grid of heights and finds the height of the ground between the
 * samples. The job from ReadAhead may decode the picture early; OnLoaded takes that result or
 * decodes the picture itself. SetSamples checks the shape, which the wrapping in Sample relies on.
 */
#include "engine/content/height_map.h"

#include <bit>

#include <stb_image.h>

#include "engine/content/content.h"

namespace engine {

void HeightMap::Describe(TypeBuilder<HeightMap>& type) {
    type.Field("picture", &HeightMap::picture)
        .Field("cellSize", &HeightMap::cellSize)
        .Field("ceiling", &HeightMap::ceiling);
}

std::function<void()> HeightMap::ReadAhead() {
    if (picture.empty()) {
        return {};
    }
    // The path is looked up before the job runs. The job writes to this object, so the object must
    // outlive it, and the job must be done before OnLoaded looks at m_readAhead.
    return [this, file = Service<Content>().index().PathOf(picture)] { m_readAhead = ReadPicture(file, ceiling); };
}

void HeightMap::OnLoaded() {
    // Negated as a whole so that NaN, which fails both comparisons, is refused too.
    if (!(cellSize > 0 && ceiling >= 0)) {
        Fail("a height map needs a cell size above 0 and a ceiling of 0 or more");
    }
    if (picture.empty()) {
        return;
    }
    // Taking the result empties m_readAhead, so a later load decodes the picture anew.
    Read read = m_readAhead ? *std::exchange(m_readAhead, std::nullopt)
                            : ReadPicture(Service<Content>().index().PathOf(picture), ceiling);
    SetSamples(read.width, std::move(read.heights));
}

HeightMap::Read HeightMap::ReadPicture(const std::filesystem::path& file, float ceiling) {
    int width = 0;
    int height = 0;
    const std::unique_ptr<stbi_us[], decltype(&stbi_image_free)> pixels(
        stbi_load_16(file.c_str(), &width, &height, nullptr, 1), stbi_image_free);
    if (pixels == nullptr) {
        Fail("{}: cannot be read as a picture", file.string());
    }
    Read read{width, {}};
    read.heights.reserve(static_cast<std::size_t>(width) * height);
    // stb_image gives the top row first. With a height of 4, row 3 is pushed first and becomes iz
    // = 0.
    for (int row = height - 1; row >= 0; --row) {
        for (int x = 0; x < width; ++x) {
            read.heights.push_back(static_cast<float>(pixels[static_cast<std::size_t>(row) * width + x]) / 0xFFFF *
                                   ceiling);
        }
    }
    return read;
}

void HeightMap::SetSamples(int side, std::vector<float> heights) {
    const auto count = static_cast<std::size_t>(side);
    // Zero has no single bit, so an empty list stops here and minmax_element below has something
    // to point at.
    if (!std::has_single_bit(count) || heights.size() != count * count) {
        Fail("a height map must be a square whose side is a power of two");
    }
    m_side = side;
    m_heights = std::move(heights);
    const auto [lowest, highest] = std::minmax_element(m_heights.begin(), m_heights.end());
    m_minHeight = *lowest;
    m_maxHeight = *highest;
}

float HeightMap::HeightAt(float x, float z) const {
    // NaN and infinity lie in no cell and cannot be cast to a whole number.
    if (!IsFinite({x, 0, z})) {
        return m_minHeight;
    }
    const Vec2 cells = Vec2(Repeat(x, period()), Repeat(z, period())) / cellSize;
    const glm::ivec2 cell(cells);
    const bool rising = HasRisingDiagonal(cell.x, cell.y);

    // A cell that is cut the other way is read as its mirror image.
    const int first = rising ? cell.x : cell.x + 1;
    const int second = rising ? cell.x + 1 : cell.x;
    // Cell (1, 0) is cut the other way, so first = 2 and second = 1. At cells (1.25, 0.5), u =
    // 0.75 and v = 0.5, which weighs Sample(2, 0) by 0.25, Sample(1, 0) by 0.25 and Sample(1, 1)
    // by 0.5.
    const float u = std::abs(cells.x - static_cast<float>(first));
    const float v = cells.y - static_cast<float>(cell.y);
    const float corner = u > v ? Sample(second, cell.y) : Sample(first, cell.y + 1);
    return Sample(first, cell.y) * (1 - std::max(u, v)) + corner * std::abs(u - v) +
           Sample(second, cell.y + 1) * std::min(u, v);
}

}  // namespace engine
