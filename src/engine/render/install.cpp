/*
 * Installs rendering's services in the world, then tells the catalog which types content may name
 * and which functions read .png and .glb files.
 */
#include "engine/render/install.h"

#include "engine/content/catalog.h"
#include "engine/render/cloud_layer.h"
#include "engine/render/mesh_renderer.h"
#include "engine/render/model.h"
#include "engine/render/post_processing.h"
#include "engine/render/quality.h"
#include "engine/render/render_system.h"
#include "engine/render/screen.h"
#include "engine/render/terrain.h"
#include "engine/scene/world.h"

namespace engine {
namespace {

// Wraps the texture's own loader in a function that returns a plain Asset, the form registered for
// .png below.
std::unique_ptr<Asset> LoadTexture(const std::filesystem::path& file) {
    return Texture::FromFileLater(file);
}

}  // namespace

void InstallRendering(World& world, Catalog& catalog) {
    world.Install<Screen>();
    world.Install<Quality>();
    world.Install<PostProcessing>();
    world.Install<RenderSystem>();

    catalog.Add<Camera, Light, Environment, MeshRenderer, DetailGroup, Material, Mesh>();
    catalog.Add<Terrain, CloudLayer, Texture>();
    catalog.AddAssetFormat<Texture>(".png", LoadTexture);
    catalog.AddModelFormat(".glb", BuildModel);
}

}  // namespace engine
