/*
 * Repeats what happens to an aircraft in one member's game in the games of the others. Each
 * component subscribes to a local signal, sends it as a call, and answers that same call by
 * driving the object the signal came from. Since that object may signal again, every sender has a
 * guard against echoes: ownership of the view, the hit's isLocal flag, or a special delay.
 */
#include "match/netplay/netplay_call_syncs.h"

#include "engine/net/network.h"
#include "match/netplay/netplay_hit_referee.h"

namespace VorunGames::Netplay {
namespace {

using DamageModel::Hit;
using engine::Bind;
using engine::Caller;
using engine::Vec3;

/// Marks a removal as one that came from the network, which is not to be sent back.
constexpr float kRelayedDelay = -1;

constexpr int kNoTarget = -1;

engine::Payload Arguments(const Hit& hit) {
    // The order must match the parameters of HitRPC and DestructionRPC. The isLocal flag is not
    // sent; the receivers set it to false themselves.
    return {hit.dealer, hit.receiver, hit.value, hit.point, hit.velocity, hit.normal};
}

bool AcceptDamage(float value, std::string_view call) {
    if (value < 0) {
        engine::Service<engine::Network>().WarnOnce(fmt::format("{} negative", call),
                                                    fmt::format("Dropped {}: its damage is negative.", call));
    }
    // Zero passes and -0.5 is dropped with a warning. NaN fails both comparisons, so it is dropped
    // without one.
    return value >= 0;
}

}  // namespace

void NetplayGunSync::Describe(engine::TypeBuilder<NetplayGunSync>& type) {
    type.Field("shooter", &NetplayGunSync::shooter);
}

void NetplayGunSync::OnCreated() {
    shooter->onShooting().AddListener(Bind(this, &NetplayGunSync::OnShooting));
    view().Answer(SHOOTING_RPC_NAME, Caller::Owner, Bind(this, &NetplayGunSync::ShootingRPC));
}

void NetplayGunSync::OnShooting(bool shooting) {
    // On the other members' copies, ShootingRPC works the same shooter, and this check keeps a
    // signal from there off the network.
    if (view().isMine()) {
        view().Call(SHOOTING_RPC_NAME, {shooting});
    }
}

void NetplayGunSync::ShootingRPC(bool shooting) {
    if (shooting) {
        shooter->Activate();
    } else {
        shooter->Deactivate();
    }
}

void NetplayHitSync::OnCreated() {
    m_hitAggregator = FindInChildren<DamageModel::HitAggregator>();
    m_hitAggregator->onHit().AddListener(Bind(this, &NetplayHitSync::OnHit));
    view().Answer(HIT_RPC_NAME, Caller::AnyMember, Bind(this, &NetplayHitSync::HitRPC));
}

void NetplayHitSync::OnHit(const Hit& hit) {
    // HitRPC builds its hit with isLocal false, so a hit that came from the network stops here and
    // is not sent round again.
    if (hit.isLocal) {
        view().Call(HIT_RPC_NAME, Arguments(hit));
    }
}

// Any member may tell a hit, for the shooter's game finds it, but the referee holds the teller to what it could
// have seen and done.
void NetplayHitSync::HitRPC(int dealer, int receiver, float value, Vec3 point, Vec3 velocity, Vec3 normal) {
    const Hit hit(dealer, receiver, value, point, velocity, normal, false);
    // The sign is checked first, so the referee is never asked about a negative value. Only an
    // admitted hit reaches the aggregator.
    if (AcceptDamage(value, HIT_RPC_NAME) &&
        engine::Service<NetplayHitReferee>().Admits(view(), view().caller(), hit)) {
        m_hitAggregator->Hit(hit);
    }
}

void NetplayDestructionSync::OnCreated() {
    m_damageable = FindInChildren<DamageModel::Damageable>();
    m_damageable->onDestruction().AddListener(Bind(this, &NetplayDestructionSync::OnDestruction));
    view().Answer(DESTRUCTION_RPC_NAME, Caller::Owner, Bind(this, &NetplayDestructionSync::DestructionRPC));
}

void NetplayDestructionSync::OnDestruction(const Hit& hit) {
    if (view().isMine()) {
        view().Call(DESTRUCTION_RPC_NAME, Arguments(hit));
    }
}

void NetplayDestructionSync::DestructionRPC(int dealer, int receiver, float value, Vec3 point, Vec3 velocity,
                                            Vec3 normal) {
    if (AcceptDamage(value, DESTRUCTION_RPC_NAME)) {
        m_damageable->Destruction(Hit(dealer, receiver, value, point, velocity, normal, false));
    }
}

void NetplayDestroySync::OnCreated() {
    m_destroyable = FindInChildren<DamageModel::Destroyable>();
    m_destroyable->onDestroy().AddListener(Bind(this, &NetplayDestroySync::OnDestroy));
    view().Answer(DESTROY_RPC_NAME, Caller::Owner, Bind(this, &NetplayDestroySync::DestroyRPC));
}

void NetplayDestroySync::OnDestroy(float delay) {
    // A removal with a delay of 2 is sent as -1. The receiver calls Destroy with -1, and if its
    // own signal reports that delay, it ends here. The exact comparison works because the constant
    // is passed on unchanged.
    if (delay != kRelayedDelay) {
        view().Call(DESTROY_RPC_NAME, {kRelayedDelay});
    }
}

void NetplayDestroySync::DestroyRPC(float /*delay*/) {
    // The received argument is ignored in favour of the constant, so the echo guard does not
    // depend on what was sent.
    m_destroyable->Destroy(kRelayedDelay);
}

void NetplayTargetSync::Describe(engine::TypeBuilder<NetplayTargetSync>& type) {
    type.Field("targetTrigger", &NetplayTargetSync::targetTrigger);
}

void NetplayTargetSync::OnCreated() {
    targetTrigger->onTarget().AddListener(Bind(this, &NetplayTargetSync::OnTarget));
    view().Answer(TARGET_RPC_NAME, Caller::Owner, Bind(this, &NetplayTargetSync::TargetRPC));
}

void NetplayTargetSync::OnTarget(const engine::Ref<engine::Node>& target) {
    if (view().isMine()) {
        const auto targetView = target ? target->FindInParents<engine::NetworkView>() : nullptr;
        // What travels is the owner's id, as a node exists only within one game. No target, a
        // target outside any network view and one owned by the room are all sent as kNoTarget.
        view().Call(TARGET_RPC_NAME, {targetView && !targetView->isRoomOwned() ? targetView->owner() : kNoTarget});
    }
}

void NetplayTargetSync::TargetRPC(int targetActorID) {
    // Turns the id back into this game's own object for that member.
    targetTrigger->SetTarget(engine::Service<engine::Network>().TagObject(targetActorID));
}

}  // namespace VorunGames::Netplay
