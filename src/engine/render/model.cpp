/*
 * Turns a model file into nodes under a given root. ModelBuilder walks the file's tree, makes a
 * node for each part and dresses those that have a shape with a MeshRenderer. Meshes are made once
 * per shape and materials once per surface, on first use, and later parts share them.
 */
#include "engine/render/model.h"

#include "engine/content/content.h"
#include "engine/content/type_builder.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model_file.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

constexpr std::string_view kCoarseSuffix = " lod1";

Ref<Material> MakeMaterial(const ModelFile::Surface& surface) {
    Ref<Texture> texture;
    // An embedded picture wins over a named one; with neither, the texture stays empty.
    if (surface.embeddedTexture) {
        texture = Texture::Create(*surface.embeddedTexture);
    } else if (!surface.textureName.empty()) {
        if (!Service<Content>().HasAsset(surface.textureName)) {
            Fail("there is no picture \"{}\"", surface.textureName);
        }
        texture = Service<Content>().Load<Texture>(surface.textureName);
        texture->SendAhead();
    }
    const Ref<Material> material = World::Current().MakeAsset<Material>(surface.name);
    material->shader = surface.unlit ? "unlit" : "lit";
    material->color = surface.color;
    material->texture = texture;
    material->metallic = surface.metallic;
    material->roughness = surface.roughness;
    material->emission = surface.emission;
    material->blend = surface.blended ? Blend::Alpha : Blend::Opaque;
    material->doubleSided = surface.doubleSided;
    return material;
}

// Keeps a reference to the file, which must outlive it. m_materials is indexed by surface and
// m_firstUsers by shape, both empty until first use.
class ModelBuilder {
public:
    explicit ModelBuilder(const ModelFile& file)
        : m_file(file), m_materials(file.surfaces.size()), m_firstUsers(file.shapes.size()) {}

    void Build(Node& root) {
        if (std::ranges::any_of(m_file.shapes, [](const auto& shape) { return shape.name.ends_with(kCoarseSuffix); })) {
            // Must exist before AddParts, because Dress hands it to each renderer. Without coarse
            // shapes it stays empty, and the fine meshes are always used.
            m_group = root.Add<DetailGroup>();
        }
        AddParts(m_file.roots, root);
        if (m_group) {
            // The bounds are complete only after the walk. A model of 2 by 5 by 1 gets a size of
            // 5. They are world bounds, so they give the model's own metres only if the root is
            // not scaled or turned.
            m_group->size = std::max({m_bounds.size.x, m_bounds.size.y, m_bounds.size.z});
        }
    }

private:
    void AddParts(const std::vector<ModelFile::Part>& parts, Node& parent) {
        for (const ModelFile::Part& part : parts) {
            Node& node = *Node::Create(part.name, parent);
            // The transform is set before Dress, which measures the renderer in the world.
            node.SetLocalPosition(part.position);
            node.SetLocalRotation(part.rotation);
            node.SetLocalScale(part.scale);
            if (part.shape) {
                Dress(*node.Add<MeshRenderer>(), *part.shape);
            }
            AddParts(part.children, node);
        }
    }

    void Dress(MeshRenderer& renderer, std::size_t shapeIndex) {
        if (Ref<MeshRenderer>& first = m_firstUsers[shapeIndex]) {
            renderer.mesh = first->mesh;
            renderer.coarseMesh = first->coarseMesh;
            renderer.materials = first->materials;
        } else {
            // Remembered so that the next part with this shape copies its meshes and materials.
            first = renderer;
            const ModelFile::Shape& shape = m_file.shapes[shapeIndex];
            renderer.mesh = MakeMesh(shape, renderer.materials);
            // A shape "wheel" looks for "wheel lod1". Without a match the coarse mesh stays empty,
            // and the part vanishes while the group is coarse.
            const auto coarse =
                std::ranges::find(m_file.shapes, shape.name + std::string(kCoarseSuffix), &ModelFile::Shape::name);
            if (coarse != m_file.shapes.end()) {
                // Comes after the fine mesh and only appends to the same list, so the slots
                // already given out stay valid.
                renderer.coarseMesh = MakeMesh(*coarse, renderer.materials);
            }
        }
        renderer.detailGroup = m_group;
        m_bounds.Enclose(renderer.worldBounds());
    }

    /// Adds the materials that the shape needs to `slots`, which both levels of detail share.
    Ref<Mesh> MakeMesh(const ModelFile::Shape& shape, std::vector<Ref<Material>>& slots) {
        MeshData data = shape.data;
        for (MeshPart& part : data.parts) {
            Ref<Material>& material = m_materials[part.materialSlot];
            if (!material) {
                material = MakeMaterial(m_file.surfaces[part.materialSlot]);
            }
            // The slot changes from an index into the file's surfaces to one into the renderer's
            // materials. Parts with surfaces 3 and 1 get slots 0 and 1, and a coarse part with
            // surface 1 then finds slot 1 again.
            part.materialSlot = std::find(slots.begin(), slots.end(), material) - slots.begin();
            // The search ended without a match, and the slot is already the place that the new
            // material takes.
            if (part.materialSlot == slots.size()) {
                slots.push_back(material);
            }
        }
        return Mesh::Create(std::move(data), shape.name);
    }

    const ModelFile& m_file;
    std::vector<Ref<Material>> m_materials;
    std::vector<Ref<MeshRenderer>> m_firstUsers;
    Ref<DetailGroup> m_group;
    Bounds m_bounds;
};

}  // namespace

void BuildModel(const std::filesystem::path& file, Node& root) {
    const ModelFile contents = ModelFile::Load(file);
    ModelBuilder(contents).Build(root);
}

}  // namespace engine
