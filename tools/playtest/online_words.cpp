/*
 * Script words for online matches: conditions that count players and aircraft, search the damage
 * ledger and watch steering, and a signal that one game gives and another waits for. Each reader
 * checks its map and takes its values while the script is read, and the closure it returns looks
 * at the live game on each check. AddOnlineWords registers them all with the Language.
 */
#include <fstream>
#include <set>

#include "engine/content/content.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "engine/net/view_id.h"
#include "engine/physics/rigidbody.h"
#include "match/results/score_processor.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;
using Complaint = std::optional<std::string>;
using VorunGames::DamageModel::Hit;

std::vector<Ref<Node>> LivingAircraft() {
    return Service<Content>().Load<VorunGames::Registry::Registry>("vehicles")->collection.Values();
}

/// Reads a condition `{key: N}`, which holds when `count` gives N.
Language::ConditionReader Counting(const std::string& key, std::function<int()> count) {
    // `within` is allowed because an `until` hands over its whole map. The match is exact: with
    // `{players: 2}`, a third player makes the condition fail again.
    return [key, count = std::move(count)](const Value& map) -> Condition {
        map.AllowKeys({key, "within"});
        return [count, wanted = map[key].AsInt()](Session& /*session*/) -> Complaint {
            return count() == wanted ? Complaint() : fmt::format("there are {}", count());
        };
    };
}

/// `{shotDown: ACTOR, by: ACTOR}`, as this game's ledger has it.
Condition ShotDown(const Value& map) {
    map.AllowKeys({"shotDown", "by", "within"});
    // The ledger stores view ids, so both actor numbers are turned into shared ids before they are
    // compared with a hit's receiver and dealer.
    const int victim = ViewId::Shared(map["shotDown"].AsInt(), false, 0);
    const int victor = ViewId::Shared(map["by"].AsInt(), false, 0);
    return [=](Session& /*session*/) -> Complaint {
        const auto isIt = [&](const Hit& hit) { return hit.isFinal && hit.receiver == victim && hit.dealer == victor; };
        return std::ranges::any_of(VorunGames::DamageModel::ScoreProcessor::damage, isIt)
                   ? Complaint()
                   : "the ledger has no such hit";
    };
}

/// `{computerPilotsSteering: N}`: so many have turned since the first look. One that nobody flies coasts straight on.
Condition ComputerPilotsSteering(const Value& map) {
    constexpr float kFlyingSpeed = 50;
    constexpr float kTurnDegrees = 3;
    map.AllowKeys({"computerPilotsSteering", "within"});
    // Both collections live in the closure and carry over from one check to the next, which is why
    // the lambda is mutable. An id stays in `turned` even if the aircraft flies straight again.
    return [wanted = map["computerPilotsSteering"].AsInt(), firstSeen = std::map<int, Vec3>(),
            turned = std::set<int>()](Session& /*session*/) mutable -> Complaint {
        for (const Ref<Node>& aircraft : LivingAircraft()) {
            const NetworkView& view = *aircraft->Find<NetworkView>();
            const Vec3 velocity = aircraft->Find<Rigidbody>()->velocity;
            if (!view.isRoomOwned() || glm::length(velocity) < kFlyingSpeed) {
                continue;
            }
            // try_emplace keeps the velocity of the first look at flying speed, so that look
            // compares it with itself and finds no turn. Later looks measure against that same
            // heading, so slow turns add up: 1 degree a look passes the limit at the fourth turn.
            if (Angle(firstSeen.try_emplace(view.id(), velocity).first->second, velocity) > kTurnDegrees) {
                turned.insert(view.id());
            }
        }
        return std::ssize(turned) == wanted ? Complaint() : fmt::format("{} have turned", turned.size());
    };
}

/// Games that play together keep in step by leaving empty files beside their scripts.
std::filesystem::path SignalFile(const Value& name) {
    // Replacing the file name also drops a line number behind it: `plays/host.yaml:12` and the
    // name `ready` give `plays/ready`. Scripts in the same folder thus share their signals.
    return std::filesystem::path(name.where()).replace_filename(name.AsText());
}

}  // namespace

void AddOnlineWords(Language& language) {
    language.AddCondition("players", Counting("players", [] { return Service<Network>().playerCount(); }));
    language.AddCondition("aircraft", Counting("aircraft", [] { return static_cast<int>(LivingAircraft().size()); }));
    language.AddCondition("shotDown", ShotDown);
    language.AddCondition("computerPilotsSteering", ComputerPilotsSteering);
    language.AddVerb("signal", [](const Value& name) {
        return [file = SignalFile(name)](Session& /*session*/) { std::ofstream{file}.flush(); };
    });
    language.AddCondition("signalled", [](const Value& map) {
        map.AllowKeys({"signalled", "within"});
        return [file = SignalFile(map["signalled"])](Session& /*session*/) -> Complaint {
            return std::filesystem::exists(file) ? Complaint() : "nobody has given that signal";
        };
    });
}

}  // namespace playtest
