#include <set>

#include "engine/core/format.h"
#include "engine/ui/text.h"
#include "match/results/score_processor.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;
using Ledger = VorunGames::DamageModel::ScoreProcessor;
using VorunGames::DamageModel::Hit;

/// The player's figures, worked out from the list of hits alone and not the way the game does it.
std::map<std::string, double> PlayerFigures() {
    std::map<std::string, double> figures{{"hits", 0},  {"assists", 0},   {"destroys", 0}, {"dealt", 0},
                                          {"taken", 0}, {"liveScore", 0}, {"logRows", 0}};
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
        if (hit.isFinal && damaged.contains(hit.receiver)) {
            figures[dealt ? "destroys" : "assists"] += 1;
            figures["liveScore"] += hit.value;
        }
        // A crash has an actor number for its dealer, and does not count as damage taken.
        figures["taken"] += taken && std::ranges::count(Ledger::players, hit.dealer) > 0 ? hit.value : 0;
        figures["logRows"] += dealt || taken ? 1 : 0;
    }
    const auto rewards = Ledger::rewards.find(Ledger::player);
    const std::size_t badges = rewards != Ledger::rewards.end() ? rewards->second.size() : 0;
    figures["liveScore"] = std::round(figures["liveScore"]);
    figures["combat"] = figures["hits"] + 5 * figures["assists"] + 10 * figures["destroys"];
    figures["experience"] = figures["combat"] + 10 * static_cast<double>(badges);
    return figures;
}

/// `{ledger: FIGURE, shownBy: Node}`: the node's text is that figure or, without a text, it has so many children.
Condition AgreesWithLedger(const Value& map) {
    map.AllowKeys({"ledger", "shownBy", "within"});
    return [figure = map["ledger"].AsText(), path = map["shownBy"].AsText()](Session&) -> std::optional<std::string> {
        const Ref<Node> node = FindActiveNode(path);
        if (!node) {
            return "no such node is active";
        }
        const Ref<Text> label = node->Find<Text>();
        std::string shown = label ? label->text() : std::to_string(node->Children().size());
        std::erase(shown, ',');
        const std::string expected = FormatNumber(PlayerFigures().at(figure), "");
        if (shown != expected) {
            return fmt::format("it shows {}, and the ledger has {}", shown, expected);
        }
        return std::nullopt;
    };
}

}  // namespace

void AddLedgerWords(Language& language) {
    language.AddCondition("ledger", AgreesWithLedger);
}

}  // namespace playtest
