/*
 * Packs a small binary glTF model in memory, loads it, and then damages it in many ways. Glb joins
 * the JSON text to its buffer and works out the lengths itself, so a test can alter the text and
 * still get a well-formed container. ModelTest::Write stores the bytes in a temporary folder, from
 * which Content or ModelFile::Load reads them. The sound model must become a tree of nodes with
 * converted axes and shared materials; a damaged one may fail only with a ContentError that names
 * the file at fault.
 */
#include <fstream>

#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file.h"
#include "support/game_test.h"

namespace engine {
namespace {

using testing::AllOf;
using testing::HasSubstr;
using testing::ThrowsMessage;

/// One triangle that faces +z, on two nodes, of which one has a coarse level.
const std::string kDocument = R"({"asset":{"version":"2.0"},"scene":0,"scenes":[{"nodes":[0]}],
"nodes":[{"name":"Wing","mesh":0,"translation":[2,0,0],"rotation":[0,0.7071068,0,0.7071068],"children":[1]},
         {"name":"Flap","mesh":2}],
"meshes":[{"name":"Wing","primitives":[{"attributes":{"POSITION":0,"NORMAL":1},"indices":2,"material":0}]},
          {"name":"Wing lod1","primitives":[{"attributes":{"POSITION":0,"NORMAL":1},"material":1}]},
          {"name":"Flap","primitives":[{"attributes":{"POSITION":0,"NORMAL":1},"material":1}]}],
"materials":[{"name":"Paint","pbrMetallicRoughness":{"baseColorTexture":{"index":0}}},
             {"name":"Glass","alphaMode":"BLEND","pbrMetallicRoughness":{"baseColorFactor":[0.214,0,0,0.5]}}],
"textures":[{"source":0}],"images":[{"uri":"../elsewhere/test-paint.png"}],
"accessors":[{"bufferView":0,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":0,"byteOffset":36,"componentType":5126,"count":3,"type":"VEC3"},
             {"bufferView":1,"componentType":5125,"count":3,"type":"SCALAR"}],
"bufferViews":[{"buffer":0,"byteLength":72},{"buffer":0,"byteOffset":72,"byteLength":12}],
"buffers":[{"byteLength":84}]})";

template <class T>
std::string Bytes(std::initializer_list<T> values) {
    return {reinterpret_cast<const char*>(values.begin()), values.size() * sizeof(T)};
}

std::string Glb(std::string document) {
    // Chunks must end on a multiple of four bytes, and JSON is padded with spaces: 5 bytes become
    // (5 + 3) / 4 * 4 = 8. The padding comes first because the lengths below include it.
    document.resize((document.size() + 3) / 4 * 4, ' ');
    const auto length = [](const std::string& bytes, std::size_t more = 0) {
        return Bytes({static_cast<std::uint32_t>(bytes.size() + more)});
    };
    const std::string buffer = Bytes<float>({0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 0, 1, 0, 0, 1, 0, 0, 1}) + Bytes({0, 1, 2});
    // The explicit 4 keeps the zero byte that ends the chunk's type; a plain literal would stop
    // before it.
    const std::string chunks = length(document) + "JSON" + document + length(buffer) + std::string("BIN\0", 4) + buffer;
    return "glTF" + Bytes({2}) + length(chunks, 12) + chunks;
}

class ModelTest : public GameTest {
protected:
    // The stream is a temporary that closes at the end of its statement, so the file is complete
    // when its path is returned. An older file of the same name is overwritten.
    std::filesystem::path Write(const std::string& name, const std::string& bytes) {
        std::ofstream(m_folder / name, std::ios::binary) << bytes;
        return m_folder / name;
    }

    TemporaryFolder m_folder;
};

TEST_F(ModelTest, AFileBecomesATemplateInLeftHandedSpace) {
    Write("test-model.glb", Glb(kDocument));
    Image(4, 2).SavePng(m_folder / "test-paint.png");
    Service<Content>().index().AddFolder(m_folder / "");
    const Ref<Node> model = Clone(*Load<Node>("test-model"));

    const MeshRenderer& wing = *model->FindChild("Wing")->Find<MeshRenderer>();
    const MeshData& data = wing.mesh->data();
    const auto corner = [&](int i) { return data.vertices[data.indices[i]].position; };
    // In the file the corner (1, 0, 0) turns by 90 degrees about y to (0, 0, -1) and moves to (2,
    // 0, -1). Negating x for left-handed space gives (-2, 0, -1).
    EXPECT_LT(glm::distance(wing.node().PointToWorld(data.vertices[1].position), Vec3(-2, 0, -1)), 1e-4F);
    // Mirroring x alone would turn the cross product against the normal, so the loader must also
    // reverse the order of each triangle's corners.
    EXPECT_EQ(glm::cross(corner(1) - corner(0), corner(2) - corner(0)), data.vertices[0].normal);

    ASSERT_EQ(wing.materials.size(), 2U);
    EXPECT_EQ(wing.materials[0]->name(), "Paint");
    EXPECT_EQ(wing.materials[0]->texture, Load<Texture>("test-paint"));
    // No node uses the mesh "Wing lod1"; its name ties it to "Wing". Its material joins the same
    // list as the fine mesh's, so the part's slot is an index into that list.
    const Ref<Material> glass = wing.materials.at(wing.coarseMesh->data().parts[0].materialSlot);
    EXPECT_EQ(glass->blend, Blend::Alpha);
    EXPECT_NEAR(glass->color.r, 0.5F, 0.01F);

    const MeshRenderer& flap = *model->FindChild("Wing/Flap")->Find<MeshRenderer>();
    EXPECT_EQ(flap.materials[0], glass);
    EXPECT_FALSE(flap.coarseMesh);
    EXPECT_EQ(flap.detailGroup->node().instanceId(), model.instanceId());
}

TEST_F(ModelTest, WhatIsOutOfRangeIsAnErrorThatNamesTheFile) {
    // Each entry holds the text to find, its replacement and a part of the expected message. Only
    // the first match is replaced, so the plain count damages the positions, and the longer text
    // with the offset 36 is needed to reach the normals.
    const std::vector<std::array<std::string, 3>> damages{
        {R"("count":3)", R"("count":3000000000)", "beyond its buffer view"},
        {R"("byteOffset":36)", R"("byteOffset":40)", "beyond its buffer view"},
        {R"("count":3)", R"("count":2)", "no vertex 2"},
        {R"(36,"componentType":5126,"count":3)", R"(36,"componentType":5126,"count":1)", "differ in length"},
        {R"("byteLength":72)", R"("byteLength":7200)", "beyond its buffer"},
        {R"("POSITION":0)", R"("POSITION":90000000)", "no accessor"},
        {R"({"bufferView":0,)", R"({"bufferView":90000000,)", "no buffer view"},
        {R"({"bufferView":1,)", "{", ""},
        {R"("material":0)", R"("material":2)", "no material 2"},
        {R"("mesh":2)", R"("mesh":3)", "no mesh 3"},
        {R"("children":[1])", R"("children":[0])", "tree"},
        {R"("source":0)", R"("source":5)", "no image 5"},
        {R"("byteLength":84)", R"("byteLength":84,"uri":"/dev/zero")", ""},
    };
    for (const auto& [from, to, problem] : damages) {
        std::string document = kDocument;
        const auto file = Write("bad.glb", Glb(document.replace(document.find(from), from.size(), to)));
        EXPECT_THAT([&] { ModelFile::Load(file); },
                    ThrowsMessage<ContentError>(AllOf(HasSubstr("bad.glb"), HasSubstr(problem))))
            << to;
    }
}

TEST_F(ModelTest, TruncatedModelsAndPicturesAreErrorsThatNameTheFile) {
    const std::string model = Glb(kDocument);
    for (std::size_t length = 0; length < model.size(); length += 7) {
        const auto file = Write("cut.glb", model.substr(0, length));
        EXPECT_THAT([&] { ModelFile::Load(file); }, ThrowsMessage<ContentError>(HasSubstr("cut.glb"))) << length;
    }
    Image(64, 64).SavePng(m_folder / "whole.png");
    const std::string picture = ReadFile(m_folder / "whole.png");
    // The last 12 bytes of a PNG are its end chunk, which holds no pixels, so a cut within them
    // need not be an error.
    for (std::size_t length = 0; length + 12 < picture.size(); length += 7) {
        const auto file = Write("cut.png", picture.substr(0, length));
        EXPECT_THAT([&] { Image::Load(file); }, ThrowsMessage<ContentError>(HasSubstr("cut.png"))) << length;
    }
    // A model's picture is decoded only as the load ends, which must still refuse the model.
    std::filesystem::create_directory(m_folder / "air");
    Write("air/test-model.glb", model);
    Write("air/test-paint.png", picture.substr(0, picture.size() / 2));
    Service<Content>().index().AddFolder(m_folder / "air/");
    // The second attempt shows that the first failure left no half-loaded model behind to be
    // handed out.
    for (int attempt = 0; attempt < 2; ++attempt) {
        EXPECT_THAT([&] { Load<Node>("test-model"); }, ThrowsMessage<ContentError>(HasSubstr("test-paint.png")));
    }
}

TEST_F(ModelTest, NoDamagedByteCrashesTheLoader) {
    const std::string model = Glb(kDocument);
    for (std::size_t place = 0; place < model.size(); ++place) {
        for (const char byte : {'9', '\xff'}) {
            std::string damaged = model;
            damaged[place] = byte;
            // A changed byte may do no harm, for instance within a name, so a load that succeeds
            // is accepted too. Any other type of exception escapes and fails the test.
            try {
                ModelFile::Load(Write("bad.glb", damaged));
            } catch (const ContentError& error) {
                EXPECT_THAT(error.what(), HasSubstr("bad.glb"));
            }
        }
    }
}

}  // namespace
}  // namespace engine
