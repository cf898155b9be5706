#include "engine/render/draw_list.h"

#include "engine/scene/world.h"
#include "support/game_test.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// Two flat squares, each a part of its own: one of `lowSide` metres at y = `lowHeight`, one of `highSide` at
/// y = `highHeight`.
MeshData TwoSquares(float lowSide, float lowHeight, float highSide, float highHeight) {
    MeshData data;
    for (const auto& [side, height] : {std::pair(lowSide, lowHeight), std::pair(highSide, highHeight)}) {
        const auto first = static_cast<std::uint32_t>(data.vertices.size());
        for (const Vec2& corner : {Vec2(-1, -1), Vec2(-1, 1), Vec2(1, 1), Vec2(1, -1)}) {
            data.vertices.push_back({.position = {corner.x * side / 2, height, corner.y * side / 2}});
        }
        data.parts.push_back({static_cast<std::uint32_t>(data.indices.size()), 6, data.parts.size()});
        for (const std::uint32_t corner : {0U, 1U, 2U, 0U, 2U, 3U}) {
            data.indices.push_back(first + corner);
        }
    }
    return data;
}

class DrawListTest : public GameTest {
protected:
    Ref<Material> Made(const std::string& name, int order = 0) {
        const Ref<Material> material = World::Current().MakeAsset<Material>(name);
        material->order = order;
        return material;
    }

    std::vector<std::string> SolidsFrom(const Vec3& eye) {
        m_list.Sort(eye);
        std::vector<std::string> names;
        m_list.ForEachSolid([&](const DrawList::Item& item) { names.push_back(item.material->name()); });
        return names;
    }

    DrawList m_list;
};

TEST_F(DrawListTest, EachPartOfAMeshHasItsOwnBounds) {
    const Ref<Mesh> mesh = Mesh::Create(TwoSquares(4, 0, 10, 3));
    EXPECT_EQ(mesh->BoundsOf(mesh->data().parts[0]).size, Vec3(4, 0, 4));
    EXPECT_EQ(mesh->BoundsOf(mesh->data().parts[1]).center, Vec3(0, 3, 0));
    EXPECT_EQ(mesh->BoundsOf({0, 12}).size, Vec3(10, 3, 10));
}

// A room's floor lies close under the eye and its shell all round it: drawn after what stands in it, they shade only
// the pixels that it leaves.
TEST_F(DrawListTest, SolidsGoByTheirFarSideSoThatWhatEnclosesOrUnderliesOthersComesLast) {
    const Ref<Mesh> room = Mesh::Create(TwoSquares(60, -2, 200, -100));
    const Ref<Mesh> jet = Mesh::Create(TwoSquares(2, 0, 2, 1));
    const Ref<Material> shell = Made("shell");
    const Ref<Material> floor = Made("floor");
    const Ref<Material> late = Made("late", 1);
    m_list.AddMesh(*room, room->data().parts[1], *shell, Mat4(1));
    m_list.AddMesh(*room, room->data().parts[0], *floor, Mat4(1));
    m_list.AddMesh(*jet, *late, glm::translate(Mat4(1), Vec3(0, 0, 3)));
    m_list.AddMesh(*jet, *Made("jet"), glm::translate(Mat4(1), Vec3(0, 0, 20)));
    EXPECT_THAT(SolidsFrom({0, 0, 0}), ElementsAre("jet", "floor", "shell", "late"));
}

}  // namespace
}  // namespace engine
