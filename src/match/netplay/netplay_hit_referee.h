#pragma once

#include <map>

#include "aircraft/damage/hit.h"
#include "engine/net/network_listener.h"
#include "engine/net/network_view.h"
#include "engine/scene/system.h"

namespace VorunGames::Netplay {

/// Judges the hits that other games report: a game finds the hits of its own bullets, so a player could otherwise
/// report any blow at all. A hit must come from the player who owns its dealer, with a dealer alive, armed and in
/// range, no harder than one round of that dealer's gun and no more often than the gun fires. A collision or a
/// self-destruction may be told only by the owner of the aircraft it befell.
class NetplayHitReferee final : public engine::System, public engine::NetworkListener {
public:
    /// A start-up hook.
    static void Init();

    /// Whether the hit that `sender` told to `receiver` may be applied. Writes why when it may not.
    bool Admits(const engine::NetworkView& receiver, int sender, const DamageModel::Hit& hit);

private:
    struct Allowance {
        double rounds = 0;  ///< Rounds that may still strike.
        double filledAt = 0;
    };

    void OnJoinedRoom() override { m_allowances.clear(); }

    std::optional<std::string> BulletRefusal(const engine::NetworkView& receiver, int sender,
                                             const DamageModel::Hit& hit);
    std::optional<std::string> RateRefusal(const engine::Node& dealer, const DamageModel::Hit& hit);

    std::map<int, Allowance> m_allowances;  ///< By dealer.
};

}  // namespace VorunGames::Netplay
