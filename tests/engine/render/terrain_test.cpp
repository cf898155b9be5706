/*
 * Draws the ground and the clouds of a placed scene from a few fixed views and checks the geometry
 * that reaches the draw list. The drawing tests let the object fill a DrawList, sort it by the
 * view's position, then walk its items and carry their indexed vertices into the world with each
 * item's transform. From these triangles they judge cracks, the split between near and far
 * material, agreement with the physics and the order of the puffs. One test reads the height map
 * itself and draws nothing.
 */
#include "engine/render/terrain.h"

#include <map>

#include "engine/physics/physics.h"
#include "engine/render/cloud_layer.h"
#include "engine/render/draw_list.h"
#include "support/game_test.h"

namespace engine {
namespace {

class TerrainTest : public GameTest {
protected:
    TerrainTest() {
        Place("[{template: vietnam}]");
        RunFrames(2);
    }

    static View Looking(const Vec3& position, const Vec3& angles) { return {position, Euler(angles), {}, {1280, 720}}; }

    /// The corners of the triangles that a renderer draws, in the world.
    static std::vector<std::array<Vec3, 3>> Triangles(Renderer& renderer, const View& view) {
        DrawList list;
        renderer.Draw(view, list);
        list.Sort(view.position());
        std::vector<std::array<Vec3, 3>> triangles;
        // An item draws just a part of its mesh, so the walk keeps to that part's index range and
        // takes three indices to a triangle.
        const auto add = [&](const DrawList::Item& item) {
            const MeshData& mesh = item.mesh->data();
            const auto corner = [&](std::size_t i) {
                return Vec3(item.transform * Vec4(mesh.vertices[mesh.indices[i]].position, 1));
            };
            for (std::size_t i = item.part.firstIndex; i < item.part.firstIndex + item.part.indexCount; i += 3) {
                triangles.push_back({corner(i), corner(i + 1), corner(i + 2)});
            }
        };
        list.ForEachSolid(add);
        list.ForEachBlended(add);
        return triangles;
    }

    /// The second looks across the corner where four repetitions meet, far from home.
    const std::array<View, 3> m_views{Looking({-3000, 300, -300}, {5, 20, 0}),
                                      Looking({-206000, 1500, 121000}, {15, 30, 70}),
                                      Looking({7000, 5000, -3000}, {22, -70, 0})};
};

TEST_F(TerrainTest, EveryEdgeInSightIsSharedByTwoTrianglesThatFaceUp) {
    for (const View& view : m_views) {
        const auto triangles = Triangles(Get<Terrain>("Ground"), view);
        EXPECT_THAT(triangles.size(), testing::AllOf(testing::Gt(2'000), testing::Lt(25'000)));

        using Edge = std::array<float, 6>;
        // Keys are exact coordinates of a directed edge, so two neighbours match only if their
        // shared corners come out bit for bit the same. A difference in the last digit counts as a
        // crack.
        std::map<Edge, int> uses;
        for (const auto& corners : triangles) {
            // The upward normal also fixes the winding: two neighbours that both face up run along
            // their shared edge in opposite directions, which the search for the reversed edge
            // below relies on.
            ASSERT_GT(glm::cross(corners[1] - corners[0], corners[2] - corners[0]).y, 0);
            for (int i = 0; i < 3; ++i) {
                const Vec3& a = corners[i];
                const Vec3& b = corners[(i + 1) % 3];
                ++uses[{a.x, a.y, a.z, b.x, b.y, b.z}];
            }
        }
        for (const auto& [e, count] : uses) {
            const Vec3 middle = Vec3(e[0] + e[3], e[1] + e[4], e[2] + e[5]) / 2.0F;
            // Edges at the rim of what is drawn have no partner, so only those whose middle is in
            // view and within 50,000 are judged.
            if (view.Sees({middle, {}}) && glm::distance(middle, view.position()) < 50'000) {
                ASSERT_TRUE(count == 1 && uses.contains({e[3], e[4], e[5], e[0], e[1], e[2]}))
                    << "a crack at " << middle.x << ", " << middle.z;
            }
        }
    }
}

// The far ground's shader has no detail, so none of it may lie nearer than where the near ground's detail has gone.
TEST_F(TerrainTest, TheFarGroundLiesWhollyBeyondTheReachOfTheDetail) {
    Terrain& terrain = Get<Terrain>("Ground");
    const float reach = terrain.material->GetFloat("uDetailReach");
    ASSERT_GT(reach, 0);
    for (const View& view : m_views) {
        DrawList list;
        terrain.Draw(view, list);
        list.Sort(view.position());
        int far = 0;
        int nearBeyondReach = 0;
        list.ForEachSolid([&](const DrawList::Item& item) {
            const MeshData& mesh = item.mesh->data();
            const auto corner = [&](std::size_t i) {
                return Vec3(item.transform * Vec4(mesh.vertices[mesh.indices[i]].position, 1));
            };
            for (std::size_t i = item.part.firstIndex; i < item.part.firstIndex + item.part.indexCount; i += 3) {
                const Vec3 a = corner(i);
                const Vec3 b = corner(i + 1);
                const Vec3 c = corner(i + 2);
                float nearest = INFINITY;
                // Samples a grid of 45 points over the triangle, its corners and edges included: u
                // = 8, v = 0 gives b, and u = v = 0 gives a. Corners alone would miss a large
                // triangle whose inside passes close to the viewer.
                for (int u = 0; u <= 8; ++u) {
                    for (int v = 0; u + v <= 8; ++v) {
                        const Vec3 point = a + (b - a) * (u / 8.0F) + (c - a) * (v / 8.0F);
                        nearest = std::min(nearest, glm::distance(point, view.position()));
                    }
                }
                if (item.material == terrain.farMaterial) {
                    // A failed ASSERT leaves only this lambda, so the remaining items are still
                    // visited.
                    ASSERT_GE(nearest, reach);
                    ++far;
                } else {
                    ASSERT_EQ(item.material, terrain.material);
                    nearBeyondReach += nearest > reach * 1.5F ? 1 : 0;
                }
            }
        });
        EXPECT_GT(far, 100);
        // Only triangles that reach back into the detail's reach are drawn with it.
        EXPECT_EQ(nearBeyondReach, 0);
    }
}

TEST_F(TerrainTest, WhatIsDrawnNearbyIsWhatAircraftHit) {
    for (const View& view : m_views) {
        int checked = 0;
        for (const auto& [a, b, c] : Triangles(Get<Terrain>("Ground"), view)) {
            const Vec3 drawn = (a + b + c) / 3.0F;
            const float distance = glm::distance(drawn, view.position());
            if (distance < 7000) {
                // The ray runs from a height of 1000 down to -100, straight through the middle of
                // the drawn triangle.
                const CastHit hit = Service<Physics>().CastRay({drawn.x, 1000, drawn.z}, -kUp, 1100, LayerMask::All());
                ASSERT_TRUE(hit);
                // The tolerance grows with distance, as coarser triangles stray further from the
                // land: 14.5 at 1000, 70.5 at 5000.
                ASSERT_NEAR(hit.point.y, drawn.y, 0.5F + distance * 0.014F) << drawn.x << ", " << drawn.z;
                ++checked;
            }
        }
        // Without a least count, a view that drew nothing nearby would pass unchecked.
        EXPECT_GT(checked, 100);
    }
}

TEST_F(TerrainTest, TheLandStaysBelowWhereComputerPilotsPullUpAndJoinsItselfAtItsEdges) {
    const HeightMap& map = *Get<Terrain>("Ground").heightMap;
    int high = 0;
    float acrossSeam = 0;
    float besideSeam = 0;
    for (int i = 0; i < map.side(); ++i) {
        for (int j = 0; j < map.side(); ++j) {
            high += map.Sample(i, j) > 350 ? 1 : 0;
        }
        // Sums the height steps between lines `at - 1` and `at`, in both directions of the map.
        // With `at` = 0 it asks for index -1, which has to mean the opposite edge for this to
        // measure the seam.
        const auto steps = [&](int at) {
            return std::abs(map.Sample(i, at) - map.Sample(i, at - 1)) +
                   std::abs(map.Sample(at, i) - map.Sample(at - 1, i));
        };
        acrossSeam += steps(0);
        besideSeam += steps(1);
    }
    EXPECT_EQ(map.minHeight(), 0);
    EXPECT_THAT(map.maxHeight(), testing::AllOf(testing::Gt(450), testing::Lt(650)));
    EXPECT_LT(high, map.side() * map.side() / 20);
    // The seam may be at most 1.3 times as rough as the lines next to it: if those sum to 1000, it
    // must stay below 1300.
    EXPECT_LT(acrossSeam, besideSeam * 1.3F);
}

TEST_F(TerrainTest, CloudsAreEverywhereAndComeFromFarToNear) {
    for (const View& view : m_views) {
        DrawList list;
        Get<CloudLayer>("Clouds").Draw(view, list);
        list.Sort(view.position());
        int puffs = 0;
        list.ForEachBlended([&](const DrawList::Item& item) {
            // Each puff is a fan from its first corner: an octagon, or a square when it is small on the screen.
            const MeshData& mesh = item.mesh->data();
            ASSERT_EQ(mesh.indices.size() % 3, 0);
            float last = INFINITY;
            for (std::size_t i = 0; i < mesh.indices.size();) {
                const std::uint32_t first = mesh.indices[i];
                std::uint32_t end = first;
                // Triangles of one fan share their first index, so a change there begins the next
                // puff. Indices 8 9 10, 8 10 11 give first = 8 and end = 11: four corners, a
                // square.
                for (; i < mesh.indices.size() && mesh.indices[i] == first; i += 3) {
                    end = std::max({end, mesh.indices[i + 1], mesh.indices[i + 2]});
                }
                ASSERT_THAT(end - first + 1, testing::AnyOf(4U, 8U));
                Vec3 middle(0);
                for (std::uint32_t corner = first; corner <= end; ++corner) {
                    middle += mesh.vertices[corner].position / static_cast<float>(end - first + 1);
                }
                const float distance = glm::distance(Vec3(item.transform * Vec4(middle, 1)), view.position());
                // The exchange hands back the previous puff's distance while storing this one. The
                // first puff is compared with infinity, and since `last` starts afresh with each
                // item, the order is checked within an item.
                ASSERT_LE(distance, std::exchange(last, distance) + 0.1F);
                ++puffs;
            }
        });
        EXPECT_GT(puffs, 50);
    }
}

}  // namespace
}  // namespace engine
