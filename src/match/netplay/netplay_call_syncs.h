#pragma once

#include "aircraft/damage/damageable.h"
#include "aircraft/damage/destroyable.h"
#include "aircraft/damage/hit_aggregator.h"
#include "aircraft/damage/shooter.h"
#include "aircraft/navigation/target_trigger.h"
#include "engine/net/network_view.h"

/// Each mirrors one kind of happening of its aircraft to the other players, by a remote call.
namespace VorunGames::Netplay {

class NetplayGunSync final : public engine::ViewComponent {
public:
    static constexpr const char* SHOOTING_RPC_NAME = "ShootingRPC";

    engine::Ref<DamageModel::Shooter> shooter;

    static void Describe(engine::TypeBuilder<NetplayGunSync>& type);

private:
    void OnCreated() override;
    void OnShooting(bool shooting);
    void ShootingRPC(bool shooting);
};

/// A hit is told by whoever detects it, which for a bullet is the shooter's game.
class NetplayHitSync final : public engine::ViewComponent {
public:
    static constexpr const char* HIT_RPC_NAME = "HitRPC";

private:
    void OnCreated() override;
    void OnHit(const DamageModel::Hit& hit);
    void HitRPC(int dealer, int receiver, float value, engine::Vec3 point, engine::Vec3 velocity, engine::Vec3 normal);

    engine::Ref<DamageModel::HitAggregator> m_hitAggregator;
};

/// The owner tells every destruction, wherever its hit was detected, so that all games credit the same player.
class NetplayDestructionSync final : public engine::ViewComponent {
public:
    static constexpr const char* DESTRUCTION_RPC_NAME = "DestructionRPC";

private:
    void OnCreated() override;
    void OnDestruction(const DamageModel::Hit& hit);
    void DestructionRPC(int dealer, int receiver, float value, engine::Vec3 point, engine::Vec3 velocity,
                        engine::Vec3 normal);

    engine::Ref<DamageModel::Damageable> m_damageable;
};

/// The removal of the wreck.
class NetplayDestroySync final : public engine::ViewComponent {
public:
    static constexpr const char* DESTROY_RPC_NAME = "DestroyRPC";

private:
    void OnCreated() override;
    void OnDestroy(float delay);
    void DestroyRPC(float delay);

    engine::Ref<DamageModel::Destroyable> m_destroyable;
};

/// A target travels as the number of its player, so a computer pilot's aircraft travels as no target.
class NetplayTargetSync final : public engine::ViewComponent {
public:
    static constexpr const char* TARGET_RPC_NAME = "TargetRPC";

    engine::Ref<Navigation::TargetTrigger> targetTrigger;

    static void Describe(engine::TypeBuilder<NetplayTargetSync>& type);

private:
    void OnCreated() override;
    void OnTarget(const engine::Ref<engine::Node>& target);
    void TargetRPC(int targetActorID);
};

}  // namespace VorunGames::Netplay
