#pragma once

#include "local/hull/hull.h"
#include "match/results/battle_log_row.h"

/// A combatant's row in a table. Its first three children are the labels of the name, the kills and the score.
class UIPlayerTableController final : public engine::Component {
public:
    engine::Color activeColor;

    static void Describe(engine::TypeBuilder<UIPlayerTableController>& type);

    void SetTexts(std::string_view nickname, int destroys, int score) const;

    /// Marks it as the player's own.
    void Activate() const;

private:
    void OnCreated() override;

    engine::Ref<engine::Text> m_nickname;
    engine::Ref<engine::Text> m_destroys;
    engine::Ref<engine::Text> m_score;
};

class UIBattleLogController final : public VorunGames::Results::BattleLogRow {
public:
    void Set(const Hull::Damage& damage) const;
};
