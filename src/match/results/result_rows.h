#pragma once

#include "aircraft/damage/hit.h"
#include "match/results/battle_log_row.h"

namespace VorunGames {

/// One combatant in a table of the results. A row that is authored inactive stays hidden unless it is filled.
class BattleResultTableElement final : public engine::Component {
public:
    static constexpr std::string_view FORMAT = "{0}";

    engine::Ref<engine::Text> player;
    engine::Ref<engine::Text> destroys;
    engine::Ref<engine::Text> score;

    /// Shown on the player's own row, which a bare id would not give away.
    engine::Ref<engine::Node> ownMark;

    static void Describe(engine::TypeBuilder<BattleResultTableElement>& type);

    void Init(std::string_view nickname, int destroyCount, int points);
};

class BattleLogRecord final : public Results::BattleLogRow {
public:
    void Set(const DamageModel::Hit& damage) const;
};

}  // namespace VorunGames
