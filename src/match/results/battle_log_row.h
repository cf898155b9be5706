#pragma once

#include "engine/prelude.h"
#include "engine/ui/text.h"

namespace VorunGames::Results {

/// A line of a battle log, whichever ledger it comes from.
class BattleLogRow : public engine::Component {
public:
    /// What a crash names in place of the other party.
    static constexpr const char* CRASH_TERM = "log-crash";

    /// For a destruction that the player dealt, and one that the player suffered.
    engine::Color destroyed;
    engine::Color lost;

    engine::Ref<engine::Text> time;
    engine::Ref<engine::Text> weapon;
    engine::Ref<engine::Text> value;
    engine::Ref<engine::Text> nickname;
    engine::Ref<engine::LocalizedText> label;

    static void Describe(engine::TypeBuilder<BattleLogRow>& type);

protected:
    struct Entry {
        float seconds = 0;  ///< Since the start of the match.
        int dealer = 0;
        int receiver = 0;
        float value = 0;
        bool isFinal = false;
        bool crash = false;  ///< The aircraft struck the ground, or destroyed itself: there is no other party.
    };

    /// As `player` sees it. Leaves `weapon` alone.
    void Show(const Entry& entry, int player) const;
};

}  // namespace VorunGames::Results
