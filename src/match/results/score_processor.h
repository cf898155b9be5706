#pragma once

#include <array>
#include <map>

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/damage_providers.h"
#include "engine/net/network_listener.h"
#include "foundation/registry/registry.h"
#include "match/matchmaker/match_timer.h"

namespace VorunGames::DamageModel {

/// The ledger of a match. It is static so that the results screen can read it when the match's scene is gone, and
/// the next processor's creation clears it. Owners are the ids that hits carry.
class ScoreProcessor final : public Controls::AbstractControlTargetHandler, public engine::NetworkListener {
public:
    enum class ScoreType { hit, assist, destroy };
    enum class RewardType { victory, ace, comrade, firstStrike, finalStrike, invulnerable };

    /// Also the terms of the score records.
    friend auto EnumNames(ScoreType /*type*/) { return std::array{"hit", "assist", "destroy"}; }

    using Hits = std::vector<Hit>;
    using ScoreEvent = engine::Signal<int, ScoreType, float>;

    engine::Ref<Registry::Registry> registry;

    /// The match's clock, if it has one. When that runs out the match has its length, but no rewards.
    engine::Ref<Matchmaker::MatchTimer> matchTimer;

    /// For every entry, with its owner and the damage of its hit.
    ScoreEvent onScore;

    /// The same, for the player's entries only. The live score listens here rather than to onScore: its owner filter
    /// passes every owner while the game is offline, which would count each computer pilot's hits as the player's.
    ScoreEvent onPlayerScore;

    /// The view id of the player's aircraft.
    static inline int player = 0;

    /// The hits that earned an owner its entries, by ScoreType. Owners are in the order of their first entry.
    static inline Utils::OrderedMap<int, std::array<Hits, 3>> score;
    static inline std::map<int, std::vector<RewardType>> rewards;

    /// Every hit once, in the order of arrival. Those that destroyed an aircraft are final.
    static inline Hits damage;
    static inline std::map<int, Hits> damageDone;
    static inline std::map<int, Hits> damageReceive;

    /// The aircraft at the start, and their teams in the same order.
    static inline std::vector<int> players;
    static inline std::vector<int> teams;

    static void Describe(engine::TypeBuilder<ScoreProcessor>& type);

    static float MatchStartTime() { return s_startTime; }

    /// Of the last match that was decided, which need not be the last one played. 0 before the first.
    static float MatchCompleteTime() { return s_completeTime; }

    /// Of the last match played, however it ended.
    static float MatchLength() { return s_length; }

    /// How many entries of a type the owner has.
    static int Count(int owner, ScoreType type);

    /// `score` and `rewards` in JSON.
    static std::string ToString();

    void StartMatch();

    /// Ends a match that is decided, and hands out its rewards.
    void CompleteMatch();

    void Show() { engine::Log::Info("{}", ToString()); }

private:
    void OnCreated() override;
    void OnDestroyed() override { StopClock(); }
    void OnEvent(const engine::NetworkEvent& event) override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override {}

    void OnAdd(const engine::Ref<engine::Node>& aircraft);
    void OnRemove(const engine::Ref<engine::Node>& aircraft);
    void OnHit(const Hit& hit);
    void OnDestruction(const Hit& hit);

    /// Whatever ends the match first fixes its length.
    void StopClock();
    void ListAsFinal(const Hit& hit);
    void AddScore(const Hit& hit, int owner, ScoreType type);

    static inline float s_startTime = 0;
    static inline float s_completeTime = 0;
    static inline float s_length = 0;

    bool m_running = false;
    bool m_first = true;  ///< No hit yet.
    int m_last = 0;       ///< The dealer of the latest hit.

    engine::Ref<IDestructionProvider> m_livingPlayer;

    /// A killing hit that `damage` has from its destruction event, and that the hit bus may yet bring.
    std::optional<Hit> m_listedEarly;
};

}  // namespace VorunGames::DamageModel
