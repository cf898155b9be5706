/*
 * Undoes the player's death in one run. Hull and radar are set first, then the aircraft, its
 * activation objects, the view and the over-g manager come back, and a frame passes before the
 * step ends.
 */
#include "tutorial/steps/player_respawner.h"

#include "local/hull/hull.h"
#include "local/radar/radar.h"

using engine::Node;
using engine::Routine;

void PlayerRespawner::Describe(engine::TypeBuilder<PlayerRespawner>& type) {
    type.Field("activationObjects", &PlayerRespawner::activationObjects)
        .Field("deathCameras", &PlayerRespawner::deathCameras)
        .Field("overgManager", &PlayerRespawner::overgManager)
        .Field("target", &PlayerRespawner::target);
}

Routine PlayerRespawner::Process() {
    constexpr float kRadarRange = 10'000;
    target->Find<Hull>()->SetEnabled(true);
    // Set before the activation, so the aircraft returns with its range in place.
    target->Find<Radar>()->distance = kRadarRange;
    target->SetActive(true);
    for (const engine::Ref<Node>& object : activationObjects) {
        object->SetActive(true);
    }
    deathCameras->Reset();
    overgManager->SetEnabled(true);
    co_yield engine::NextFrame();
}
