#pragma once

#include "foundation/registry/ordered_map.h"
#include "local/hull/hull.h"

/// What a kill and a share in one earn, in the ledger and on the live score alike.
inline constexpr float kKillPoints = 100;
inline constexpr float kAssistPoints = 50;

/// Feeds the damages of one combatant into the ledger of the match. The ledger is static, so that the debriefing can
/// read it: the first processor to start clears it, and the last to be destroyed awards the achievements.
class ScoreProcessor final : public engine::Component {
public:
    enum class Achivement { unknown, firstStrike, ace, comrade, invulnerable, finalStrike };

    template <class Value>
    using ByCombatant = VorunGames::Utils::OrderedMap<int, Value>;

    static inline ByCombatant<std::vector<Hull::Damage>> received;
    static inline ByCombatant<std::vector<Hull::Damage>> done;
    static inline ByCombatant<int> teams;
    static inline VorunGames::Utils::OrderedMap<Achivement, int> achivements;  ///< 0 where nobody earned one.
    static inline ByCombatant<std::vector<Hull::Damage>> log;                  ///< What each took and dealt, in order.
    static inline ByCombatant<float> score;
    static inline ByCombatant<int> destroyed;
    static inline ByCombatant<int> assisted;

private:
    void OnStarted() override;
    void OnDestroyed() override;

    void OnDamage(const Hull::Damage& damage) { Record(damage); }

    static void Clear();
    static void Record(const Hull::Damage& damage);
    static void CreditDealer(const Hull::Damage& damage);
    static void CreditAssists(const Hull::Damage& last);
    static void Award(int combatant, float points);
    static void Complete();
    static int Leader(const ByCombatant<int>& counts);

    static inline std::vector<int> m_agents;
    static inline int m_agentsCount = 0;
    static inline std::optional<int> m_last;  ///< The dealer of the last damage.

    bool m_entered = false;
};
