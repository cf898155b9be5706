/*
 * Turns the bytes of a .glb file into surfaces, shapes and a tree of parts. Load reads the file,
 * Parse has tinygltf split it up, and Convert walks the result: materials, then meshes, then the
 * nodes of one scene. Parts and primitives refer to shapes and surfaces by index, so the output
 * keeps the order of the file's meshes and materials. The right-handed space of glTF becomes
 * left-handed by negating x, which positions, normals, rotations and triangle winding must all
 * follow together.
 */
#include "engine/render/model_file.h"

#include <bit>
#include <cstring>

#include <glm/gtc/color_space.hpp>
#include <glm/gtc/type_ptr.hpp>
#include <tiny_gltf.h>

#include "engine/content/value.h"

namespace engine {
namespace {

// Roots are at depth 0, so 65 levels pass. The limit keeps a long chain of nodes from exhausting
// the stack in ReadParts.
constexpr int kDeepestNesting = 64;

// tinygltf writes -1 for an absent index, so that fails here just like one past the end. The
// result refers into the list.
template <class T>
const T& Pick(const std::vector<T>& list, int index, std::string_view what) {
    if (index < 0 || static_cast<std::size_t>(index) >= list.size()) {
        Fail("there is no {} {}", what, index);
    }
    return list[index];
}

// Numbers that the file leaves out keep the fallback's value: three emissive factors over {0, 0,
// 0, 1} leave the fourth at 1.
Vec4 ToVector(const std::vector<double>& numbers, Vec4 fallback) {
    for (int i = 0; i < std::min<int>(static_cast<int>(numbers.size()), 4); ++i) {
        fallback[i] = static_cast<float>(numbers[i]);
    }
    return fallback;
}

// Colours in glTF are linear. The conversion to sRGB leaves alpha as it is.
Color FromLinear(const Vec4& linear) {
    return Color::FromVector(glm::convertLinearToSRGB(linear));
}

Vec3 Mirrored(const Vec3& v) {
    return {-v.x, v.y, v.z};
}

std::string_view BytesOf(const tinygltf::Model& model, int viewIndex) {
    const tinygltf::BufferView& view = Pick(model.bufferViews, viewIndex, "buffer view");
    const std::vector<unsigned char>& bytes = Pick(model.buffers, view.buffer, "buffer").data;
    // The offset is tested first, or the subtraction could wrap round; a sum of offset and length
    // could overflow instead. In a buffer of 100 bytes, offset 90 with length 20 fails, since only
    // 10 are left.
    if (view.byteOffset > bytes.size() || view.byteLength > bytes.size() - view.byteOffset) {
        Fail("buffer view {} reaches beyond its buffer", viewIndex);
    }
    return {reinterpret_cast<const char*>(bytes.data()) + view.byteOffset, view.byteLength};
}

/// The elements of an accessor, which the library does not check against the bytes that are there.
class Elements {
public:
    // Members are initialised in the order of their declaration, so BytesOf has checked the buffer
    // view's index by the time m_stride uses it unchecked.
    Elements(const tinygltf::Model& model, int index)
        : m_accessor(Pick(model.accessors, index, "accessor")),
          m_bytes(BytesOf(model, m_accessor.bufferView)),
          m_components(tinygltf::GetNumComponentsInType(m_accessor.type)),
          m_componentSize(tinygltf::GetComponentSizeInBytes(m_accessor.componentType)),
          m_stride(m_accessor.ByteStride(model.bufferViews[m_accessor.bufferView])) {
        if (m_components < 1 || m_components > 4 || m_componentSize < 1 || m_stride < 1 || m_accessor.sparse.isSparse) {
            Fail("accessor {} is of a kind that cannot be read", index);
        }
        // Holding the count against the bytes first keeps the product in Offset from overflowing.
        // Then the end of the last element decides: four elements of three floats, 12 bytes apart,
        // need 3 * 12 + 3 * 4 = 48 bytes.
        if (m_accessor.byteOffset > m_bytes.size() || size() > m_bytes.size() ||
            (size() > 0 && Offset(size() - 1, m_components) > m_bytes.size())) {
            Fail("accessor {} reaches beyond its buffer view", index);
        }
    }

    std::size_t size() const { return m_accessor.count; }

    std::uint32_t Integer(std::size_t element) const { return Bits(element, 0); }

    /// Whole numbers are read as 0..1; components that the element lacks, as 1.
    Vec4 Vector(std::size_t element) const {
        Vec4 result(1);
        for (int i = 0; i < m_components; ++i) {
            const std::uint32_t bits = Bits(element, i);
            result[i] = m_accessor.componentType == TINYGLTF_COMPONENT_TYPE_FLOAT
                            ? std::bit_cast<float>(bits)
                            : static_cast<float>(bits) / (m_componentSize == 1 ? 255.0F : 65535.0F);
            if (!std::isfinite(result[i])) {
                Fail("a vertex holds something that is not a number");
            }
        }
        return result;
    }

private:
    std::size_t Offset(std::size_t element, std::size_t component) const {
        return m_accessor.byteOffset + element * m_stride + component * m_componentSize;
    }

    std::uint32_t Bits(std::size_t element, int component) const {
        if (element >= size()) {
            Fail("the attributes of a mesh differ in length");
        }
        // Starting from zero clears the upper bytes, which a component of one or two bytes does
        // not fill.
        std::uint32_t bits = 0;
        std::memcpy(&bits, m_bytes.data() + Offset(element, component),
                    std::min<std::size_t>(m_componentSize, sizeof bits));
        return bits;
    }

    // This reference and m_bytes both point into the model, which must outlive the object.
    const tinygltf::Accessor& m_accessor;
    std::string_view m_bytes;
    int m_components;
    int m_componentSize;
    int m_stride;
};

// The positions set the number of vertices. A shorter attribute fails in Bits once its end is
// passed, and the surplus of a longer one is ignored.
void AddVertices(const tinygltf::Model& model, const tinygltf::Primitive& primitive, MeshData& mesh) {
    const auto attribute = [&](const char* name) {
        const auto found = primitive.attributes.find(name);
        return found != primitive.attributes.end() ? std::optional(Elements(model, found->second)) : std::nullopt;
    };
    const auto positions = attribute("POSITION");
    const auto normals = attribute("NORMAL");
    const auto uvs = attribute("TEXCOORD_0");
    const auto colors = attribute("COLOR_0");
    if (!positions || !normals || primitive.mode != TINYGLTF_MODE_TRIANGLES) {
        Fail("a mesh is not made of triangles with positions and normals");
    }
    for (std::size_t i = 0; i < positions->size(); ++i) {
        mesh.vertices.push_back({Mirrored(positions->Vector(i)), Mirrored(normals->Vector(i)),
                                 uvs ? Vec2(uvs->Vector(i)) : Vec2(),
                                 colors ? Pack(FromLinear(colors->Vector(i))) : PackedColor()});
    }
}

// The file counts vertices from 0 in each primitive, but the mesh may hold earlier ones, so base
// is added: after 24 vertices, index 3 becomes 27. Without indices, the vertices are taken in
// order.
void AddPrimitive(const tinygltf::Model& model, const tinygltf::Primitive& primitive, MeshData& mesh) {
    const auto base = static_cast<std::uint32_t>(mesh.vertices.size());
    AddVertices(model, primitive, mesh);
    const std::size_t vertexCount = mesh.vertices.size() - base;

    const auto indices = primitive.indices >= 0 ? std::optional(Elements(model, primitive.indices)) : std::nullopt;
    const auto first = static_cast<std::uint32_t>(mesh.indices.size());
    // Corners left over after the last whole triangle are dropped: 7 indices give two triangles.
    for (std::size_t i = 0; i + 2 < (indices ? indices->size() : vertexCount); i += 3) {
        // Negating x turns triangles inside out, so two corners swap to undo it: 0, 1, 2 becomes
        // 0, 2, 1.
        for (const std::size_t corner : {i, i + 2, i + 1}) {
            const auto index = indices ? indices->Integer(corner) : static_cast<std::uint32_t>(corner);
            // Unchecked, an index too large for this primitive could land on the vertices of one
            // added later.
            if (index >= vertexCount) {
                Fail("there is no vertex {}", index);
            }
            mesh.indices.push_back(base + index);
        }
    }

    // The surface after the file's own is the plain one.
    if (primitive.material >= 0) {
        Pick(model.materials, primitive.material, "material");
    }
    const std::size_t surface = primitive.material >= 0 ? primitive.material : model.materials.size();
    mesh.parts.push_back({first, static_cast<std::uint32_t>(mesh.indices.size()) - first, surface});
}

ModelFile::Surface ReadSurface(const tinygltf::Model& model, const tinygltf::Material& material) {
    const tinygltf::PbrMetallicRoughness& values = material.pbrMetallicRoughness;
    ModelFile::Surface surface{.name = material.name,
                               .color = FromLinear(ToVector(values.baseColorFactor, Vec4(1))),
                               .metallic = static_cast<float>(values.metallicFactor),
                               .roughness = static_cast<float>(values.roughnessFactor),
                               .emission = FromLinear(ToVector(material.emissiveFactor, {0, 0, 0, 1})),
                               .blended = material.alphaMode == "BLEND",
                               .doubleSided = material.doubleSided,
                               .unlit = material.extensions.contains("KHR_materials_unlit")};
    if (values.baseColorTexture.index >= 0) {
        const tinygltf::Image& image =
            Pick(model.images, Pick(model.textures, values.baseColorTexture.index, "texture").source, "image");
        // A picture without a URI lies in a buffer view. For the others only the bare name is
        // kept: "maps/hull.png" gives "hull".
        if (image.uri.empty()) {
            surface.embeddedTexture = Image::Decode(BytesOf(model, image.bufferView));
        } else {
            surface.textureName = std::filesystem::path(image.uri).stem();
        }
    }
    return surface;
}

void ReadPose(const tinygltf::Node& node, ModelFile::Part& part) {
    Vec3 position = ToVector(node.translation, {});
    const Vec4 xyzw = ToVector(node.rotation, {0, 0, 0, 1});
    Quat rotation(xyzw.w, xyzw.x, xyzw.y, xyzw.z);
    part.scale = ToVector(node.scale, Vec4(1));
    // A full matrix replaces the separate translation, rotation and scale, whose defaults make up
    // the identity pose.
    if (node.matrix.size() == 16) {
        const Mat4 matrix = glm::make_mat4(node.matrix.data());
        position = matrix[3];
        // Lengths alone would lose a reflection, which shows as a negative determinant. Its sign
        // goes to x, because the rotation is built from the y and z columns.
        part.scale = {std::copysign(glm::length(matrix[0]), glm::determinant(matrix)), glm::length(matrix[1]),
                      glm::length(matrix[2])};
        rotation = LookRotation(matrix[2], matrix[1]);
    }
    part.position = Mirrored(position);
    // Mirroring along x keeps the x part of a rotation and flips y and z. The scale needs no
    // change.
    part.rotation = glm::normalize(Quat(rotation.w, rotation.x, -rotation.y, -rotation.z));
}

std::vector<ModelFile::Part> ReadParts(const tinygltf::Model& model, const std::vector<int>& indices,
                                       std::vector<bool>& used, int depth) {
    std::vector<ModelFile::Part> parts;
    for (const int index : indices) {
        const tinygltf::Node& node = Pick(model.nodes, index, "node");
        // A node reached twice, through a cycle or a second parent, fails here. Pick has to come
        // first, as `used` has just one entry for each node.
        if (used[index] || depth > kDeepestNesting) {
            Fail("the nodes do not form a tree");
        }
        used[index] = true;
        ModelFile::Part& part = parts.emplace_back();
        part.name = node.name;
        ReadPose(node, part);
        if (node.mesh >= 0) {
            Pick(model.meshes, node.mesh, "mesh");
            part.shape = node.mesh;
        }
        part.children = ReadParts(model, node.children, used, depth + 1);
    }
    return parts;
}

tinygltf::Model Parse(const std::string& bytes) {
    tinygltf::TinyGLTF parser;
    // These callbacks deny that any file exists, so a URI in the model cannot make the parser read
    // from the disk.
    parser.SetFsCallbacks({.FileExists = [](const std::string&, void*) { return false; },
                           .ExpandFilePath = [](const std::string& path, void*) { return path; },
                           .ReadWholeFile = [](auto*, auto*, const std::string&, void*) { return false; }});
    // Accepts pictures without decoding them; ReadSurface decodes the embedded ones that a base
    // colour uses.
    parser.SetImageLoader([](auto...) { return true; }, nullptr);
    tinygltf::Model model;
    std::string problem;
    std::string remarks;
    if (!parser.LoadBinaryFromMemory(&model, &problem, &remarks, reinterpret_cast<const unsigned char*>(bytes.data()),
                                     static_cast<unsigned>(bytes.size()))) {
        Fail("{}", problem.substr(0, problem.find('\n')));
    }
    return model;
}

ModelFile Convert(const tinygltf::Model& model) {
    ModelFile result;
    for (const tinygltf::Material& material : model.materials) {
        result.surfaces.push_back(ReadSurface(model, material));
    }
    // The plain surface, at the index that AddPrimitive gives to primitives without a material. It
    // must come straight after the file's own.
    result.surfaces.emplace_back();
    for (const tinygltf::Mesh& mesh : model.meshes) {
        result.shapes.push_back({mesh.name});
        for (const tinygltf::Primitive& primitive : mesh.primitives) {
            AddPrimitive(model, primitive, result.shapes.back().data);
        }
    }
    std::vector<bool> used(model.nodes.size());
    // The default scene is -1 when the file names none, and the first is taken then. Nodes outside
    // the chosen scene are left out, though every mesh is converted.
    result.roots = ReadParts(model, Pick(model.scenes, std::max(model.defaultScene, 0), "scene").nodes, used, 0);
    return result;
}

}  // namespace

ModelFile ModelFile::Load(const std::filesystem::path& file) {
    // Outside the try block, so that a failure to read the file is not reported as damage to the
    // model.
    const std::string bytes = ReadFile(file);
    try {
        return Convert(Parse(bytes));
    } catch (const std::exception& error) {
        throw ContentError(fmt::format("{}: the model is damaged: {}", file.string(), error.what()));
    }
}

}  // namespace engine
