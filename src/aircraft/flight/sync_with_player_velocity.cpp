/*
 * Waits for the spawner's activation event, then gives the new aircraft the player's velocity, a
 * matching throttle and a lit afterburner after a short delay.
 */
#include "aircraft/flight/sync_with_player_velocity.h"

#include "aircraft/flight/aircraft.h"
#include "foundation/spawners/spawn_provider.h"

void SyncWithPlayerVelocity::Describe(engine::TypeBuilder<SyncWithPlayerVelocity>& type) {
    type.Field("playerTag", &SyncWithPlayerVelocity::playerTag);
}

void SyncWithPlayerVelocity::OnCreated() {
    FindInParents<VorunGames::Spawners::ISpawnProvider>()->onActivate().AddListener(
        engine::Bind(this, &SyncWithPlayerVelocity::OnSpawn));
}

engine::Routine SyncWithPlayerVelocity::Conf(engine::Ref<engine::Node> spawned) {
    co_yield engine::Seconds(0.1F);
    // The player may have crashed meanwhile.
    if (const engine::Ref<engine::Node> player = engine::Node::FindByTag(playerTag)) {
        // Without a player the aircraft keeps its own velocity, but still gets the throttle and
        // afterburner below.
        spawned->FindInChildren<engine::Rigidbody>()->velocity = player->FindInChildren<engine::Rigidbody>()->velocity;
    }
    Aircraft& aircraft = *spawned->Find<Aircraft>();
    // Starts the smoothed throttle at boost level; the afterburner then keeps the demand there, so
    // the throttle doesn't sag.
    spawned->FindInChildren<VorunGames::Flight::Flight>()->ForceThrottle(aircraft.afterburnerPower);
    aircraft.ActivateAfterburner();
}
