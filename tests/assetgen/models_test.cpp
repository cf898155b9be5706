/*
 * Builds models from short YAML descriptions and checks their volume, hinges, coarse level, paint
 * and error messages. These tests look at the generator's own Model, made by Build or BuildPart.
 * The last two look from the engine's side instead: one writes a model file and loads it, the
 * other places the two jets and looks for their nodes. Expected values are worked out from the
 * descriptions, with some tolerance where flat sides stand for round ones.
 */
#include <gmock/gmock.h>

#include "assetgen/generators.h"
#include "assetgen/models/painter.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "support/game_test.h"

namespace assetgen::models {
namespace {

using testing::HasSubstr;
using testing::ThrowsMessage;

Model Build(const std::string& text) {
    const Value description = engine::ParseYaml(text, "test.yaml");
    Model model = ReadModel(description);
    Paint(model, description);
    return model;
}

// The whole description is one line, so a mistake in it is reported at test.yaml:1.
Model BuildPart(const std::string& part) {
    return Build("{materials: {plain: {}}, parts: [" + part + "]}");
}

/// Right only for a surface that is closed and faces outwards everywhere.
float Volume(const Model& model) {
    // Each triangle forms a tetrahedron with this point, and the signed volumes add up. On a
    // closed surface the choice of point cancels out, so one well off the axes makes a hole or a
    // flipped triangle show in the sum.
    const Vec3 anywhere{3, -5, 7};
    float volume = 0;
    for (const Piece& piece : model.pieces) {
        const std::vector<int> indices = piece.patch.Indices();
        for (std::size_t i = 0; i < indices.size(); i += 3) {
            const auto corner = [&](int n) { return piece.patch.vertices[indices[i + n]].position - anywhere; };
            const Vec3 normal = glm::cross(corner(1) - corner(0), corner(2) - corner(0));
            // The winding must agree with the stored normal. A triangle without area fails as
            // well, since its cross product is zero.
            EXPECT_GT(glm::dot(normal, piece.patch.vertices[indices[i]].normal), 0);
            volume += glm::dot(corner(0), normal) / 6;
        }
    }
    return volume;
}

TEST(Models, ShapesAreClosedAndFaceOutwardsOnBothSides) {
    // The ball has half axes 1, 2 and 3, so 4/3 * pi * 6 = 8 pi. The lathe is a cone of length 3
    // and radius 1, so pi * 3 / 3 = pi. The tube has radius 1 and length 2, so 2 pi.
    const std::pair<std::string, float> cases[]{
        {"box: [1, 2, 3]", 6},
        {"ball: [1, 2, 3], sides: 48, steps: 24", 8 * engine::kPi},
        {"lathe: [[3, 0], [0, 1], [0, 0]], sides: 48", engine::kPi},
        {"tube: [[0, 0, 0], [0, 2, 0]], radius: 1, sides: 48", 2 * engine::kPi},
        {"loft: [[1, 2, 1, -1], [0, 2, 1, -1]], sides: 48", 2 * engine::kPi},
        {"wing: [[0, 0, 1, 0, 0.2], [2, 0, 1, 0, 0.2]], steps: 24, control: {name: Flap, chord: 0.1}", 0.277F}};
    for (const auto& [shape, volume] : cases) {
        // The mirrored copy doubles the volume. If mirroring left its triangles inside out, the
        // copy would count as negative and the sum would be near zero.
        EXPECT_NEAR(Volume(BuildPart("{mirror: true, at: [5, 0, 0], " + shape + "}")), 2 * volume, volume * 0.04F)
            << shape;
    }
}

TEST(Models, ControlSurfacesTurnAboutTheirHinges) {
    const Model model = BuildPart(
        "{mirror: true, wing: [[1, 0, 2, 0, 0.1], [3, 0, 0, -2, 0.1]], control: {name: Aileron, chord: 0.5}},"
        "{wing: [[0, 1, 2, 0, 0.1], [0, 3, 0, -2, 0.1]], control: {name: Rudder, chord: 0.5}}");
    // A rib gives x, y, its front z, its back z and its thickness. With a control chord of 0.5 the
    // hinge runs halfway between front and back: from (1, 0, 1) to (3, 0, -1) for the aileron. Its
    // middle is (2, 0, 0) and its direction (1, 0, -1). The left one is the mirror image, but its
    // axis still points towards positive x.
    const std::tuple<std::string, Vec3, Vec3, Vec3> hinges[]{{"Aileron Right", {2, 0, 0}, engine::kRight, {1, 0, -1}},
                                                             {"Aileron Left", {-2, 0, 0}, engine::kRight, {1, 0, 1}},
                                                             {"Rudder", {0, 2, 0}, engine::kUp, {0, 1, -1}}};
    for (const auto& [name, origin, localAxis, axis] : hinges) {
        const auto node = std::ranges::find(model.nodes, name, &Node::name);
        ASSERT_NE(node, model.nodes.end()) << name;
        EXPECT_LT(glm::distance(node->position, origin), 1e-4F) << name;
        EXPECT_LT(engine::Angle(node->rotation * localAxis, axis), 0.1F) << name;
    }
}

TEST(Models, TheCoarseLevelDropsOnlyWhatKeepsTheShape) {
    const Patch patch = BuildPart("{lathe: [[2, 1], [1, 1.01], [0, 1], [-1, 1.5]], sides: 64}").pieces.at(0).patch;
    const Patch coarse = Coarsened(patch, 0.05F);
    // The ring at z 1 is only 0.01 off the straight line between its neighbours, within the 0.05
    // allowed, so it goes. The ring at 0 is a real bend and becomes row 1.
    ASSERT_EQ(coarse.rows, 3);
    EXPECT_EQ(coarse.At(1, 0).position.z, 0);
    // Sixteen sides need 17 columns, as the seam is there twice. At radius 1.5 they stray 1.5 * (1
    // - cos 11.25°) = 0.029 from the circle, whereas eight would stray 0.114, more than allowed.
    EXPECT_EQ(coarse.columns, 17);
}

TEST(Models, PaintAndShadeLandWhereTheSurfaceLooksThemUp) {
    const Model model = Build(R"(
materials: {paint: {painted: true}}
texture: {name: test-paint, size: 128}
parts:
  - {name: floor, sheet: [[[0, 0, 4], [1, 0, 4]], [[0, 0, 0], [4, 0, 0]]]}
  - {box: [0.6, 0.6, 0.6], at: [2.4, 0.35, 0.8]}
paint: [{color: "#ff0000", on: [floor], view: top, disc: [0.5, 2, 0.3]}]
)");
    const auto colorAt = [&](Vec2 place) {
        // Goes through the texture coordinates of the floor, the first piece, as drawing would.
        // The factor is the texture's size.
        const glm::ivec2 texel = model.pieces.at(0).patch.Sample(place).uv * 128.0F;
        return model.texture->At(texel.x, texel.y);
    };
    EXPECT_EQ(colorAt({0.5F, 0.5F}), (Color{1, 0, 0}));
    EXPECT_EQ(colorAt({0.5F, 0.3F}), Color{});
    // This place is at 0.75 along both edges, so between x 0.75 and x 3, and 0.8 of the way from
    // the first to the second. That is x 2.55, z 0.8, a spot right under the box, whose shade must
    // darken it without making it black.
    EXPECT_THAT(colorAt({0.75F, 0.8F}).g, testing::AllOf(testing::Gt(0.3F), testing::Lt(0.7F)));
}

TEST(Models, AFaultyDescriptionIsNamed) {
    const std::pair<std::string, std::string> cases[]{
        {"{box: 1, colour: 1}", "colour"},           {"{box: 1, material: gold}", "no material 'gold'"},
        {"{ball: 1, sides: 0}", "'sides'"},          {"{loft: [[0, 1, 1, 0], [1, 1, 1, 0]]}", "behind"},
        {"{wing: [[0, 0, 1, 0, 0.1]]}", "two ribs"}, {"{name: nothing}", "a shape"}};
    for (const auto& item : cases) {
        EXPECT_THAT([&] { BuildPart(item.first); },
                    ThrowsMessage<engine::ContentError>(AllOf(HasSubstr("test.yaml:1"), HasSubstr(item.second))));
    }
}

using GeneratedModel = GameTest;

TEST_F(GeneratedModel, ReachesTheEngineTheRightWayRound) {
    const TemporaryFolder folder;
    GenerateModels(engine::ParseYaml(R"(
flap:
  materials: {glow: {unlit: true}}
  markers: {Tip: [3, 1, -2]}
  parts: [{coarse: true, wing: [[1, 0, 2, 0, 0.1], [3, 0, 0, -2, 0.1]], control: {name: Aileron, chord: 0.5}}]
)",
                                     "test.yaml"),
                   folder / "");
    engine::BuildModel(folder / "flap.glb", *engine::Node::Create("Flap"));

    // Three different numbers, one of them negative, so a swapped or flipped axis cannot go
    // unnoticed.
    EXPECT_EQ(NodeNamed("Tip").position(), (Vec3{3, 1, -2}));
    EXPECT_LT(engine::Angle(NodeNamed("Aileron Right").rotation() * engine::kRight, {1, 0, -1}), 0.1F);
    const auto& body = Get<engine::MeshRenderer>("Body");
    EXPECT_EQ(body.materials.at(0)->shader, "unlit");
    // The coarse mesh spans the whole wing, from the first rib's front at z 2 to the second's back
    // at -2.
    EXPECT_NEAR(body.coarseMesh->bounds().size.z, 4, 1e-3F);
    const engine::MeshData& mesh = body.mesh->data();
    const auto corner = [&](int n) { return mesh.vertices.at(mesh.indices.at(n)); };
    // The first triangle's winding must still agree with its normal after the way through the
    // file.
    const Vec3 front = glm::cross(corner(1).position - corner(0).position, corner(2).position - corner(0).position);
    EXPECT_GT(glm::dot(front, corner(0).normal), 0);
}

TEST_F(GeneratedModel, BothJetsHaveTheNodesThatAircraftAreBuiltOn) {
    for (const std::string jet : {"mig21-model", "f4-model"}) {
        const auto root = Place("[{template: " + jet + "}]");
        for (const char* name : {"Body", "Aileron Left", "Aileron Right", "Elevator Left", "Elevator Right", "Rudder",
                                 "Nozzle 1", "Wingtip Left", "Wingtip Right", "Muzzle", "Cockpit", "Pylon 4"}) {
            EXPECT_TRUE(root->FindChild(name)) << jet << ": " << name;
        }
    }
}

}  // namespace
}  // namespace assetgen::models
