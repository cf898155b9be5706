/*
 * Lets callers add networking without including the network's own headers.
 */
#pragma once

namespace engine {

class Catalog;
class World;

void InstallNetwork(World& world, Catalog& catalog);

}  // namespace engine
