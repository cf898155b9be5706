#pragma once

namespace engine {

class Catalog;
class World;

/// The half of rendering that needs no graphics card: the screen, the settings, visibility, and the content's types.
void InstallRendering(World& world, Catalog& catalog);

}  // namespace engine
