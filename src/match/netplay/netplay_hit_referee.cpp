#include "match/netplay/netplay_hit_referee.h"

#include "aircraft/damage/damageable.h"
#include "aircraft/damage/particles_striking_element.h"
#include "aircraft/damage/shooter.h"
#include "engine/core/log.h"
#include "engine/net/network.h"
#include "engine/net/view_id.h"
#include "engine/physics/rigidbody.h"
#include "engine/scene/world.h"

namespace VorunGames::Netplay {
namespace {

using DamageModel::Hit;
using DamageModel::ParticlesStrikingElement;
using engine::NetworkView;
using engine::Node;

/// How far two aircraft may stand apart in this game from where they stand in their owners' games: a replica
/// follows its owner a stream or two behind, at up to some 400 m/s, and the hit box has a radius of its own.
constexpr float kPositionSlack = 400;

/// Rounds beyond a second's worth: a press of the trigger may fire its first round at once.
constexpr double kSpareRounds = 2;

std::vector<engine::Ref<ParticlesStrikingElement>> Barrels(const Node& aircraft) {
    return aircraft.FindAllInChildren<ParticlesStrikingElement>(engine::Search::IncludeInactive);
}

/// The farthest that a round of the aircraft's gun flies, from where the aircraft is now.
float Reach(const Node& aircraft) {
    const auto body = aircraft.Find<engine::Rigidbody>();
    const float ownSpeed = body ? glm::length(body->velocity) : 0;
    float reach = 0;
    for (const auto& barrel : Barrels(aircraft)) {
        const auto system = barrel->node().Find<engine::ParticleSystem>();
        if (system) {
            reach = std::max(reach, system->startLifetime.max * (system->startSpeed.max + ownSpeed));
        }
    }
    return reach + kPositionSlack;
}

float RoundDamage(const Node& aircraft) {
    float damage = 0;
    for (const auto& barrel : Barrels(aircraft)) {
        damage = std::max(damage, barrel->damage);
    }
    return damage;
}

/// Rounds a second, with every barrel firing at each shot.
double RoundsPerSecond(const Node& aircraft) {
    const auto shooter = aircraft.FindInChildren<DamageModel::Shooter>(engine::Search::IncludeInactive);
    return shooter ? shooter->rate / 60.0 * static_cast<double>(Barrels(aircraft).size()) : 0;
}

/// A collision or a self-destruction names the owner's actor number twice, where a bullet names two views.
bool IsSelfInflicted(const Hit& hit) {
    return hit.dealer == hit.receiver && !engine::ViewId::IsShared(hit.dealer);
}

}  // namespace

void NetplayHitReferee::Init() {
    auto& world = engine::World::Current();
    engine::Service<engine::Network>().AddListener(world.Install<NetplayHitReferee>());
}

bool NetplayHitReferee::Admits(const NetworkView& receiver, int sender, const Hit& hit) {
    std::optional<std::string> refusal;
    if (IsSelfInflicted(hit)) {
        if (hit.dealer != sender || sender != receiver.owner()) {
            refusal = fmt::format("only the owner tells a collision: view {}", receiver.id());
        }
    } else {
        refusal = BulletRefusal(receiver, sender, hit);
    }
    if (refusal) {
        // One line for each kind of fault of each player, however often it is repeated.
        engine::Service<engine::Network>().WarnOnce(
            fmt::format("hit {} {}", sender, refusal->substr(0, refusal->find(':'))),
            fmt::format("Dropped a hit from player {}: {}.", sender, *refusal));
    }
    return !refusal;
}

std::optional<std::string> NetplayHitReferee::BulletRefusal(const NetworkView& receiver, int sender, const Hit& hit) {
    const auto& network = engine::Service<engine::Network>();
    if (hit.receiver != receiver.id()) {
        return fmt::format("it names view {} as hit: it came to view {}", hit.receiver, receiver.id());
    }
    if (!engine::ViewId::IsShared(hit.dealer) || engine::ViewId::Owner(hit.dealer, network.masterActor()) != sender) {
        return fmt::format("the dealer is not its own: view {}", hit.dealer);
    }
    const engine::Ref<NetworkView> dealerView = network.FindSharedView(hit.dealer);
    const auto damageable = dealerView ? dealerView->node().FindInChildren<DamageModel::Damageable>() : nullptr;
    if (!damageable || damageable->IsDestructed()) {
        return fmt::format("the dealer is not alive: view {}", hit.dealer);
    }
    const Node& dealer = dealerView->node();
    const float distance = glm::distance(dealer.position(), receiver.node().position());
    if (distance > Reach(dealer)) {
        return fmt::format("the dealer is out of range: {:.0f} m", distance);
    }
    if (hit.value > RoundDamage(dealer)) {
        return fmt::format("more damage than a round of its gun: {} of view {}", hit.value, hit.dealer);
    }
    return RateRefusal(dealer, hit);
}

std::optional<std::string> NetplayHitReferee::RateRefusal(const Node& dealer, const Hit& hit) {
    const double perSecond = RoundsPerSecond(dealer);
    const double now = engine::Clock::PreciseNow();
    const auto [entry, isNew] = m_allowances.try_emplace(hit.dealer, Allowance{perSecond + kSpareRounds, now});
    Allowance& allowance = entry->second;
    allowance.rounds = std::min(perSecond + kSpareRounds, allowance.rounds + (now - allowance.filledAt) * perSecond);
    allowance.filledAt = now;
    if (allowance.rounds < 1) {
        return fmt::format("more hits than its gun fires: view {}", hit.dealer);
    }
    allowance.rounds -= 1;
    return std::nullopt;
}

}  // namespace VorunGames::Netplay
