#include "engine/render/triangle_batch.h"

#include <gtest/gtest.h>

namespace engine {
namespace {

/// A square marked by its colour's red, so that the order in which squares are drawn can be read back.
void AddSquare(TriangleBatch& batch, const BatchStyle& style, const Vec2& corner, std::uint8_t mark) {
    const auto at = [&](float x, float y) { return BatchVertex{Vec3(corner + Vec2(x, y), 0), {}, {mark, 0, 0, 255}}; };
    batch.SetStyle(style);
    batch.AddQuad(at(0, 0), at(10, 0), at(10, 10), at(0, 10));
}

/// The marks of the squares in the order in which they are drawn, with a '|' where the style changes.
std::string Order(const TriangleBatch& batch) {
    std::string order;
    for (const TriangleBatch::Run& run : batch.runs()) {
        order += order.empty() ? "" : "|";
        for (std::uint32_t i = run.firstIndex; i < run.firstIndex + run.indexCount; i += 6) {
            order += static_cast<char>(batch.vertices()[batch.indices()[i]].color.r);
        }
    }
    return order;
}

TEST(TriangleBatchTest, RegroupingJoinsRunsOfAStyleOnlyPastWhatDoesNotOverlap) {
    const BatchStyle textured{.blend = Blend::Additive};
    const BatchStyle plain{};
    struct Case {
        std::vector<std::tuple<bool, Vec2, char>> squares;  // textured, corner, mark
        std::string order;
    };
    const Case cases[] = {
        // Panels side by side: each one's plain middle joins the first's, and their edges join each other.
        {{{true, {0, 0}, 'a'},
          {false, {0, 0}, 'b'},
          {true, {0, 0}, 'c'},
          {true, {50, 0}, 'd'},
          {false, {50, 0}, 'e'},
          {true, {50, 0}, 'f'}},
         "ad|be|cf"},
        // What lies over something of another style stays after it; what only touches it at an edge need not.
        {{{true, {0, 0}, 'a'}, {false, {5, 5}, 'b'}, {true, {10, 10}, 'c'}}, "a|b|c"},
        {{{true, {0, 0}, 'a'}, {false, {10, 0}, 'b'}, {true, {20, 0}, 'c'}, {false, {15, 5}, 'd'}}, "ac|bd"},
        {{{true, {0, 0}, 'a'}, {false, {10, 0}, 'b'}, {true, {15, 0}, 'c'}}, "a|b|c"},
        {{{false, {0, 0}, 'a'}, {true, {30, 0}, 'b'}, {false, {30, 0}, 'c'}, {true, {0, 0}, 'd'}}, "a|bd|c"},
    };
    for (const Case& test : cases) {
        TriangleBatch source;
        for (const auto& [isTextured, corner, mark] : test.squares) {
            AddSquare(source, isTextured ? textured : plain, corner, static_cast<std::uint8_t>(mark));
        }
        TriangleBatch batch;
        batch.AppendRegrouped(source);
        EXPECT_EQ(Order(batch), test.order);
        EXPECT_EQ(batch.vertices().size(), source.vertices().size());

        // Refilled, it comes out the same.
        batch.Clear();
        batch.AppendRegrouped(source);
        EXPECT_EQ(Order(batch), test.order);
    }
}

}  // namespace
}  // namespace engine
