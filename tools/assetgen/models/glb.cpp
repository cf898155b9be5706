/*
 * Turns a model into one binary glTF file. Document's constructor gathers the pieces of each node,
 * then those of the coarse level, into one Primitive per material. AddMesh and AddAccessor turn
 * these into JSON fragments that refer to each other by index, while the raw arrays pile up in
 * m_buffer. Bytes finally joins the JSON and the buffer. On the way, geometry is mirrored in x and
 * colours go from sRGB to linear.
 */
#include "assetgen/models/glb.h"

#include <fstream>
#include <map>
#include <span>

#include <fmt/format.h>
#include <glm/gtc/color_space.hpp>

namespace assetgen::models {
namespace {

using JsonList = std::vector<std::string>;

constexpr int kUnsignedInt = 5125;
constexpr int kFloat = 5126;
constexpr float kThinnestFromAfar = 0.2F;

template <class Items>
std::string List(const Items& items) {
    return fmt::format("[{}]", fmt::join(items, ","));
}

template <int N>
std::string List(const glm::vec<N, float>& vector) {
    return List(std::span(&vector.x, N));
}

std::string Quoted(const std::string& text) {
    return engine::WriteJson(Value::Text(text));
}

// The index returned is what other glTF objects use to refer to the item, so the lists may only
// grow at the end.
std::size_t Append(JsonList& list, std::string item) {
    list.push_back(std::move(item));
    return list.size() - 1;
}

Vec3 RightHanded(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

// Four bytes, lowest first, as the format demands: 258 becomes 2, 1, 0, 0.
std::string Word(std::size_t number) {
    std::string bytes;
    for (unsigned shift = 0; shift < 32; shift += 8) {
        bytes.push_back(static_cast<char>(number >> shift));
    }
    return bytes;
}

std::string Chunk(std::string_view type, std::string bytes, char padding) {
    // Chunks must end on a multiple of four bytes, so 13 become 16. The length written in front
    // includes the padding.
    bytes.resize((bytes.size() + 3) / 4 * 4, padding);
    return Word(bytes.size()).append(type) + bytes;
}

std::string MaterialJson(const Material& material) {
    // glTF expects linear factors, while the alpha stays as it is. Painted materials all use
    // texture 0, the only one that Json writes.
    return fmt::format(
        R"({{"name":{},"pbrMetallicRoughness":{{"baseColorFactor":{},"metallicFactor":{},)"
        R"("roughnessFactor":{}{}}},"emissiveFactor":{},"alphaMode":"{}","doubleSided":{}{}}})",
        Quoted(material.name), List(glm::convertSRGBToLinear(material.color.vector())), material.metallic,
        material.roughness, material.painted ? R"(,"baseColorTexture":{"index":0})" : "",
        List(glm::convertSRGBToLinear(Vec3(material.emissive.vector()))), material.color.a < 1 ? "BLEND" : "OPAQUE",
        material.doubleSided, material.unlit ? R"(,"extensions":{"KHR_materials_unlit":{}})" : "");
}

/// What one draw call takes.
struct Primitive {
    std::vector<Vec3> positions;
    std::vector<Vec3> normals;
    std::vector<Vec2> uvs;
    std::vector<Vec3> colors;
    std::vector<std::uint32_t> indices;

    void Add(const Patch& patch, const Node& node) {
        // Backwards, because mirroring turns each triangle over.
        const std::vector<int> corners = patch.Indices();
        // Has to run before the vertices are added, while positions.size() is still the index of
        // the patch's first vertex. After 4 earlier vertices, the corners 0, 1, 2 become 6, 5, 4.
        std::transform(corners.rbegin(), corners.rend(), std::back_inserter(indices),
                       [&](int corner) { return positions.size() + corner; });
        const Quat toNode = glm::inverse(node.rotation);
        for (const Vertex& vertex : patch.vertices) {
            // Takes the vertex from model space into the node's own, undoing the placement that
            // AddNode writes out. Mirroring comes last, as the node's position and rotation are
            // mirrored too.
            positions.push_back(RightHanded(toNode * (vertex.position - node.position)));
            normals.push_back(RightHanded(toNode * vertex.normal));
            uvs.push_back(vertex.uv);
            colors.push_back(glm::convertSRGBToLinear(vertex.color));
        }
    }
};

/// The primitives of a mesh, by material.
using Mesh = std::map<std::size_t, Primitive>;

class Document {
public:
    explicit Document(const Model& model) : m_model(model) {
        // Nodes are added in the model's order, so their glTF indices equal those in the model.
        for (std::size_t node = 0; node < model.nodes.size(); ++node) {
            AddNode(node);
        }
        Mesh coarse;
        for (const Piece& piece : model.pieces) {
            if (piece.look.coarse && IsVisibleFromAfar(piece.patch)) {
                // Coarse pieces of all nodes go into a single mesh, in the space of the first
                // node, so the model needs at least one node.
                coarse[piece.look.material].Add(Coarsened(piece.patch, model.coarseTolerance), model.nodes.front());
            }
        }
        AddMesh(model.nodes.front().name + " lod1", coarse);
    }

    std::string Bytes() const {
        // The length is given because the type ends in a zero byte, which would otherwise be
        // dropped. Chunk pads a copy, so the byteLength in the JSON stays that of the unpadded
        // data, which the format allows.
        const std::string chunks = Chunk("JSON", Json(), ' ') + Chunk({"BIN\0", 4}, m_buffer, '\0');
        // The total covers the header's 12 bytes: the magic, the version and the total itself.
        return "glTF" + Word(2) + Word(12 + chunks.size()) + chunks;
    }

private:
    static bool IsVisibleFromAfar(const Patch& patch) {
        // Both directions of the patch have to exceed the limit, so a long but narrow strip is
        // left out.
        return std::min(RowDistances(patch).back(), RowDistances(patch.Transposed()).back()) > kThinnestFromAfar;
    }

    template <class T>
    std::size_t AddAccessor(const std::vector<T>& items, int component, const char* type,
                            const std::string& more = "") {
        const std::size_t length = items.size() * sizeof(T);
        // The offset is the buffer's size before the data is appended. Items consist of 4-byte
        // numbers, so each array starts on the 4-byte boundary that glTF requires.
        const std::size_t view =
            Append(m_views, fmt::format(R"({{"buffer":0,"byteOffset":{},"byteLength":{}}})", m_buffer.size(), length));
        m_buffer.append(reinterpret_cast<const char*>(items.data()), length);
        return Append(m_accessors, fmt::format(R"({{"bufferView":{},"componentType":{},"count":{},"type":"{}"{}}})",
                                               view, component, items.size(), type, more));
    }

    std::string PrimitiveJson(const Primitive& primitive, std::size_t material) {
        // glTF requires the bounds of positions. AddMesh passes on only primitives with indices,
        // so there is a first position to start from.
        Vec3 low = primitive.positions.front();
        Vec3 high = low;
        for (const Vec3& position : primitive.positions) {
            low = glm::min(low, position);
            high = glm::max(high, position);
        }
        const bool painted = m_model.materials[material].painted;
        const std::size_t positions = AddAccessor(primitive.positions, kFloat, "VEC3",
                                                  fmt::format(R"(,"min":{},"max":{})", List(low), List(high)));
        const std::size_t normals = AddAccessor(primitive.normals, kFloat, "VEC3");
        // A painted primitive carries texture coordinates, any other its vertex colours, never
        // both.
        const std::size_t colors =
            painted ? AddAccessor(primitive.uvs, kFloat, "VEC2") : AddAccessor(primitive.colors, kFloat, "VEC3");
        return fmt::format(R"({{"attributes":{{"POSITION":{},"NORMAL":{},"{}":{}}},"indices":{},"material":{}}})",
                           positions, normals, painted ? "TEXCOORD_0" : "COLOR_0", colors,
                           AddAccessor(primitive.indices, kUnsignedInt, "SCALAR"), material);
    }

    std::optional<std::size_t> AddMesh(const std::string& name, const Mesh& mesh) {
        JsonList primitives;
        for (const auto& [material, primitive] : mesh) {
            if (!primitive.indices.empty()) {
                primitives.push_back(PrimitiveJson(primitive, material));
            }
        }
        // glTF allows no mesh without primitives, so nothing is added and the node is written
        // without a mesh.
        if (primitives.empty()) {
            return {};
        }
        return Append(m_meshes, fmt::format(R"({{"name":{},"primitives":{}}})", Quoted(name), List(primitives)));
    }

    void AddNode(std::size_t index) {
        const Node& node = m_model.nodes[index];
        Mesh mesh;
        for (const Piece& piece : m_model.pieces) {
            if (piece.node == index) {
                mesh[piece.look.material].Add(piece.patch, node);
            }
        }
        const std::optional<std::size_t> meshIndex = AddMesh(node.name, mesh);
        const Quat& q = node.rotation;
        // Each node is a root, because its position and rotation are written relative to the model
        // and not to a parent.
        m_roots.push_back(index);
        m_nodes.push_back(fmt::format(R"({{"name":{},"translation":{},"rotation":{}{}}})", Quoted(node.name),
                                      List(RightHanded(node.position)), List(Vec4{q.x, -q.y, -q.z, q.w}),
                                      meshIndex ? fmt::format(R"(,"mesh":{})", *meshIndex) : ""));
    }

    std::string Json() const {
        JsonList materials;
        std::ranges::transform(m_model.materials, std::back_inserter(materials), MaterialJson);
        const std::string texture =
            fmt::format(R"(,"images":[{{"uri":{}}}],"textures":[{{"source":0}}])", Quoted(m_model.textureFile));
        return fmt::format(R"({{"asset":{{"version":"2.0"}},"extensionsUsed":["KHR_materials_unlit"],"scene":0,)"
                           R"("scenes":[{{"nodes":{}}}],"nodes":{},"meshes":{},"materials":{},"accessors":{},)"
                           R"("bufferViews":{},"buffers":[{{"byteLength":{}}}]{}}})",
                           List(m_roots), List(m_nodes), List(m_meshes), List(materials), List(m_accessors),
                           List(m_views), m_buffer.size(), m_model.texture ? texture : "");
    }

    // Only a reference, so the model must outlive the document.
    const Model& m_model;
    std::vector<std::size_t> m_roots;
    JsonList m_nodes;
    JsonList m_meshes;
    JsonList m_accessors;
    JsonList m_views;
    std::string m_buffer;
};

}  // namespace

void WriteGlb(const Model& model, const std::filesystem::path& file) {
    std::ofstream stream(file, std::ios::binary);
    // Flushing here brings a late write error to light before the test; in the stream's destructor
    // it would go unnoticed.
    if (!(stream << Document(model).Bytes() << std::flush)) {
        engine::Fail("{}: cannot be written", file.string());
    }
}

}  // namespace assetgen::models
