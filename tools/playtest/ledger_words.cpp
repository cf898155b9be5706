/*
 * Adds conditions that compare a figure shown on the screen with one counted anew from the
 * recorded hits. One counting function reads a single list of hits, the other reads lists kept by
 * victim; both return figures by name, and AgreesWithLedger picks one each time its condition is
 * evaluated.
 */
#include <set>

#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "local/match/match.h"
#include "local/match/score_processor.h"
#include "match/results/score_processor.h"
#include "playtest/script.h"
#include "tutorial/score/player_score_realtime_processor.h"

namespace playtest {
namespace {

using namespace engine;
using Ledger = VorunGames::DamageModel::ScoreProcessor;
using VorunGames::DamageModel::Hit;

using Figures = std::map<std::string, double>;

/// The player's figures, worked out from the list of hits alone and not the way the game does it.
Figures PlayerFigures() {
    // The figures that the loop adds to start at 0, so that a lookup finds them even before the
    // first hit.
    Figures figures{{"hits", 0},  {"assists", 0},   {"destroys", 0}, {"dealt", 0},
                    {"taken", 0}, {"liveScore", 0}, {"logRows", 0}};
    // Whom the player has hit so far. This relies on the list being in the order of the hits, as a
    // final hit counts only for a receiver that is already in here.
    std::set<int> damaged;
    for (const Hit& hit : Ledger::damage) {
        const bool dealt = hit.dealer == Ledger::player;
        const bool taken = hit.receiver == Ledger::player;
        if (dealt) {
            damaged.insert(hit.receiver);
            figures["hits"] += 1;
            figures["dealt"] += hit.value;
            figures["liveScore"] += hit.value;
        }
        // The player's own final hit was inserted just above, so a single deadly blow is a
        // destroy, and its value goes into liveScore twice. Example: the player hits for 30, then
        // another finishes that receiver with 50: hits 1, assists 1, dealt 30, liveScore 80,
        // combat 1 + 5 = 6.
        if (hit.isFinal && damaged.contains(hit.receiver)) {
            figures[dealt ? "destroys" : "assists"] += 1;
            figures["liveScore"] += hit.value;
        }
        // A crash has an actor number for its dealer, and does not count as damage taken.
        figures["taken"] += taken && std::ranges::count(Ledger::players, hit.dealer) > 0 ? hit.value : 0;
        figures["logRows"] += dealt || taken ? 1 : 0;
    }
    // Looked up with find(), as [] would add an empty entry to the game's own map.
    const auto rewards = Ledger::rewards.find(Ledger::player);
    const std::size_t badges = rewards != Ledger::rewards.end() ? rewards->second.size() : 0;
    figures["liveScore"] = std::round(figures["liveScore"]);
    figures["combat"] = figures["hits"] + 5 * figures["assists"] + 10 * figures["destroys"];
    figures["experience"] = figures["combat"] + 10 * static_cast<double>(badges);
    return figures;
}

/// The same for a local match, from the damages that each combatant took.
Figures LocalPlayerFigures() {
    const int player = PlayerScoreRealtimeProcessor::playerId;
    Figures figures{{"assists", 0}, {"destroys", 0}, {"dealt", 0}, {"taken", 0}, {"logRows", 0}};
    for (const auto& [victim, damages] : ::ScoreProcessor::received) {
        // The damages are grouped by victim, so one flag for each does the work of a set. It stays
        // false when the victim is the player, whose own end is then neither a destroy nor an
        // assist.
        bool damaged = false;
        for (const Hull::Damage& damage : damages) {
            const bool dealt = damage.dealer == player && victim != player;
            damaged = damaged || dealt;
            figures["dealt"] += dealt ? damage.value : 0;
            figures["taken"] += victim == player ? damage.value : 0;
            // A crash, a damage the player did to itself, is one row.
            figures["logRows"] += damage.dealer == player || victim == player ? 1 : 0;
            figures[dealt ? "destroys" : "assists"] += damage.isFinal && damaged ? 1 : 0;
        }
    }
    const auto badges =
        std::ranges::count(::ScoreProcessor::achivements, player, [](auto held) { return held.second; });
    figures["combat"] = figures["dealt"] + 50 * figures["assists"] + 100 * figures["destroys"];
    figures["experience"] = figures["combat"] + 100 * static_cast<double>(badges + (Match::winner ? 1 : 0));
    figures["credits"] = 2 * figures["experience"];
    // Rounding comes last, so credits need not be twice the rounded experience. Example: 120.4
    // dealt and one destroy give combat 220.4; with a win and no badges experience is 320.4 and
    // becomes 320, while credits are 640.8 and become 641.
    for (auto& [name, figure] : figures) {
        figure = std::round(figure);
    }
    return figures;
}

/// `{KEY: FIGURE, shownBy: Node}`: the node's text is that figure or, without a text, it has so many children.
Condition AgreesWithLedger(const Value& map, std::string_view key, Figures (*figures)()) {
    map.AllowKeys({key, "shownBy", "within"});
    return
        [figures, figure = map[key].AsText(), path = map["shownBy"].AsText()](Session&) -> std::optional<std::string> {
            const Ref<Node> node = FindActiveNode(path);
            if (!node) {
                return "no such node is active";
            }
            const Ref<Text> label = node->Find<Text>();
            std::string shown = label ? label->text() : std::to_string(node->ChildSnapshot().size());
            // A label of "+1,250" is compared as "1250".
            std::erase_if(shown, [](char c) { return c == ',' || c == ' ' || c == '+'; });
            // The figures are counted again at each look, and at() throws for a name that is not
            // among them.
            const std::string expected = FormatNumber(figures().at(figure), "");
            if (shown != expected) {
                return fmt::format("it shows {}, and the ledger has {}", shown, expected);
            }
            return std::nullopt;
        };
}

}  // namespace

void AddLedgerWords(Language& language) {
    language.AddCondition("ledger", [](const Value& map) { return AgreesWithLedger(map, "ledger", PlayerFigures); });
    language.AddCondition("localLedger",
                          [](const Value& map) { return AgreesWithLedger(map, "localLedger", LocalPlayerFigures); });
}

}  // namespace playtest
