#pragma once

#include "engine/scene/node.h"
#include "foundation/events/vorun_event.h"

namespace VorunGames::Spawners {

using SpawnEvent = Utils::VorunEvent<engine::Ref<engine::Node>>;

class ISpawnProvider {
public:
    virtual ~ISpawnProvider() = default;

    /// The new object is in place but still inactive, so it can be set up before its components are created.
    virtual SpawnEvent& onSpawn() = 0;

    /// It has just been activated.
    virtual SpawnEvent& onActivate() = 0;
};

class ISpawnHandler {
public:
    virtual ~ISpawnHandler() = default;
    virtual void HandleSpawn(const engine::Ref<engine::Node>& spawned) = 0;
};

/// The two events, and the way every spawner raises them.
class SpawnProvider : public ISpawnProvider {
public:
    SpawnEvent& onSpawn() override { return m_onSpawn; }
    SpawnEvent& onActivate() override { return m_onActivate; }

    void Activate(const engine::Ref<engine::Node>& spawned);

protected:
    /// Raises onSpawn, and then activates.
    void Announce(const engine::Ref<engine::Node>& spawned);

private:
    SpawnEvent m_onSpawn;
    SpawnEvent m_onActivate;
};

/// Puts `spawned` exactly where `spawner` is: as its child, or under the parent that it has. Its scale stays.
void PlaceAt(engine::Node& spawned, engine::Node& spawner, bool asChild);

}  // namespace VorunGames::Spawners
