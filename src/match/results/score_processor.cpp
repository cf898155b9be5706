/*
 * Keeps the ledger of a match from the hits and destructions of the registered aircraft. OnAdd
 * ties both events to the processor; OnHit files a hit under its dealer and its receiver, and
 * OnDestruction works out the assists from those earlier hits. Both pass through AddScore, which
 * stores an entry and then tells the listeners. StartMatch sets the time from which the length is
 * measured, and CompleteMatch draws most rewards from what has been gathered by then.
 */
#include "match/results/score_processor.h"

#include <fmt/ranges.h>

#include "aircraft/damage/netplay_player_team.h"
#include "engine/net/network.h"
#include "engine/net/network_view.h"
#include "match/netplay/netplay_protocol.h"
#include "match/results/damage_watch.h"

namespace VorunGames::DamageModel {
namespace {

using engine::Bind;
using ScoreType = ScoreProcessor::ScoreType;
using RewardType = ScoreProcessor::RewardType;

int ViewId(const engine::Ref<engine::Node>& aircraft) {
    return aircraft->Find<engine::NetworkView>()->id();
}

/// Timestamps do not tell: a hit that has crossed the network has a new one.
bool IsSameBlow(const Hit& a, const Hit& b) {
    // The isFinal flag is left out as well, since ListAsFinal sets it on the listed copy alone.
    return a.dealer == b.dealer && a.receiver == b.receiver && a.value == b.value && a.point == b.point &&
           a.velocity == b.velocity;
}

void AddReward(int owner, RewardType type) {
    ScoreProcessor::rewards[owner].push_back(type);
}

/// To the owner with the most entries of a type, the earlier one in a tie, and to nobody for none.
void RewardLeader(ScoreType type, RewardType reward) {
    const auto count = [type](const auto& entry) { return ScoreProcessor::Count(entry.first, type); };
    const auto leader = std::ranges::max_element(ScoreProcessor::score, {}, count);
    // With no score at all the leader is end(), which must not be read, so that test comes first.
    if (leader != ScoreProcessor::score.end() && count(*leader) > 0) {
        AddReward(leader->first, reward);
    }
}

template <class Range, class Write>
std::string Join(const Range& range, Write write) {
    std::vector<std::string> texts;
    std::ranges::transform(range, std::back_inserter(texts), write);
    // An empty range gives an empty text, which the callers' brackets turn into an empty JSON
    // array.
    return fmt::format("{}", fmt::join(texts, ","));
}

std::string HitsJson(const ScoreProcessor::Hits& hits) {
    return Join(hits, [](const Hit& hit) {
        return fmt::format(R"({{"dealer":{},"receiver":{},"value":{},"isFinal":{}}})", hit.dealer, hit.receiver,
                           hit.value, hit.isFinal);
    });
}

}  // namespace

void ScoreProcessor::Describe(engine::TypeBuilder<ScoreProcessor>& type) {
    type.Field("registry", &ScoreProcessor::registry)
        .Field("matchTimer", &ScoreProcessor::matchTimer)
        .Field("onScore", &ScoreProcessor::onScore)
        .Field("onPlayerScore", &ScoreProcessor::onPlayerScore)
        .Method("StartMatch", &ScoreProcessor::StartMatch)
        .Method("CompleteMatch", &ScoreProcessor::CompleteMatch)
        .Method("StopClock", &ScoreProcessor::StopClock)
        .Method("Show", &ScoreProcessor::Show);
}

int ScoreProcessor::Count(int owner, ScoreType type) {
    // Looks the owner up without adding it. An owner added by a mere question would be in
    // CompleteMatch's loop over score and could be rewarded there.
    const auto* entries = score.Find(owner);
    return entries != nullptr ? static_cast<int>(entries->at(static_cast<std::size_t>(type)).size()) : 0;
}

std::string ScoreProcessor::ToString() {
    const auto scoreJson = [](const auto& entry) {
        // Bound by position, so the names must follow the order of ScoreType.
        const auto& [hits, assists, destroys] = entry.second;
        return fmt::format(R"("{}":{{"hit":[{}],"assist":[{}],"destroy":[{}]}})", entry.first, HitsJson(hits),
                           HitsJson(assists), HitsJson(destroys));
    };
    const auto rewardsJson = [](const auto& entry) {
        const auto number = [](RewardType type) { return std::to_string(static_cast<int>(type)); };
        return fmt::format(R"("{}":[{}])", entry.first, Join(entry.second, number));
    };
    // The result is two JSON objects with a space between them, not one document. Rewards are
    // written as numbers: ace and firstStrike for owner 11 give "11":[1,3].
    return fmt::format("{{{}}} {{{}}}", Join(score, scoreJson), Join(rewards, rewardsJson));
}

void ScoreProcessor::StartMatch() {
    s_startTime = engine::Clock::Now();
    m_running = true;
    // A single pass fills both lists, which keeps an aircraft's id and team at the same index. It
    // appends, and so relies on OnCreated having emptied them.
    for (const auto& [key, aircraft] : registry->collection) {
        players.push_back(ViewId(aircraft));
        teams.push_back(aircraft->Find<Netplay::NetplayPlayerTeam>()->team);
    }
}

void ScoreProcessor::CompleteMatch() {
    // Leaves the length alone if the timer has already fixed it. A match started at 10, timed out
    // at 310 and decided at 312 has a length of 300 and a complete time of 312.
    StopClock();
    s_completeTime = engine::Clock::Now();
    // Before the first hit m_last names no dealer, so a match without hits has no final strike.
    if (!m_first) {
        AddReward(m_last, RewardType::finalStrike);
    }
    RewardLeader(ScoreType::destroy, RewardType::ace);
    RewardLeader(ScoreType::assist, RewardType::comrade);
    // Goes through owners with at least one entry, so an aircraft that has neither scored nor been
    // hit is not rewarded here.
    for (const auto& [owner, entries] : score) {
        if (!damageReceive.contains(owner)) {
            AddReward(owner, RewardType::invulnerable);
        }
    }
    // Victory goes to the aircraft that are in the registry at this moment, whether they have
    // scored or not.
    for (const auto& [key, aircraft] : registry->collection) {
        AddReward(ViewId(aircraft), RewardType::victory);
    }
}

void ScoreProcessor::StopClock() {
    // Only the first call after a start measures the length. Later ones, from the timer, the
    // completion or the destruction, find the flag cleared.
    if (std::exchange(m_running, false)) {
        s_length = engine::Clock::Now() - s_startTime;
    }
}

void ScoreProcessor::OnCreated() {
    AbstractControlTargetHandler::OnCreated();
    registry->onAdd.AddListener(Bind(this, &ScoreProcessor::OnAdd));
    registry->onRemove.AddListener(Bind(this, &ScoreProcessor::OnRemove));
    if (matchTimer) {
        matchTimer->timer.onComplete.AddListener(Bind(this, &ScoreProcessor::StopClock));
    }
    // Static members outlive the processor that filled them, so the last match has to be cleared
    // by hand.
    score.clear();
    rewards.clear();
    damage.clear();
    damageDone.clear();
    damageReceive.clear();
    players.clear();
    teams.clear();
    s_length = 0;
    engine::Service<engine::Network>().AddListener(this);
}

void ScoreProcessor::OnEvent(const engine::NetworkEvent& event) {
    if (Is(event, Netplay::NetplayCustomEventTypes::start)) {
        StartMatch();
    } else if (Is(event, Netplay::NetplayCustomEventTypes::complete)) {
        CompleteMatch();
    }
}

void ScoreProcessor::OnControlTargetSet(const engine::Ref<engine::Node>& target) {
    if (target->tag() == Netplay::PLAYER) {
        player = ViewId(target);
        // Kept so that ListAsFinal can tell when the player's own aircraft has been destroyed.
        m_livingPlayer = target->FindInChildren<IDestructionProvider>();
    }
}

void ScoreProcessor::OnAdd(const engine::Ref<engine::Node>& aircraft) {
    WatchDamage(*aircraft, Bind(this, &ScoreProcessor::OnHit), Bind(this, &ScoreProcessor::OnDestruction));
}

void ScoreProcessor::OnRemove(const engine::Ref<engine::Node>& aircraft) {
    UnwatchDamage(*aircraft, Bind(this, &ScoreProcessor::OnHit), Bind(this, &ScoreProcessor::OnDestruction));
}

void ScoreProcessor::OnHit(const Hit& hit) {
    // Taken and cleared in one step, so it is compared with the next hit only. If that is the same
    // blow, `damage` has it already and skips it, while the lists by owner and the score still
    // take it.
    const std::optional<Hit> listed = std::exchange(m_listedEarly, std::nullopt);
    if (!listed || !IsSameBlow(*listed, hit)) {
        damage.push_back(hit);
    }
    damageDone[hit.dealer].push_back(hit);
    damageReceive[hit.receiver].push_back(hit);
    m_last = hit.dealer;
    AddScore(hit, hit.dealer, ScoreType::hit);
    if (std::exchange(m_first, false)) {
        AddReward(hit.dealer, RewardType::firstStrike);
    }
}

void ScoreProcessor::OnDestruction(const Hit& hit) {
    ListAsFinal(hit);
    if (const auto received = damageReceive.find(hit.receiver); received != damageReceive.end()) {
        // Starting with the killer denies it an assist on its own kill, and the list credits every
        // other dealer once. After hits from 11, 12, 11 and 13, a kill by 13 gives 11 and 12 one
        // assist each and 13 the destroy.
        std::vector<int> credited{hit.dealer};
        for (const Hit& earlier : received->second) {
            if (std::ranges::find(credited, earlier.dealer) == credited.end()) {
                credited.push_back(earlier.dealer);
                // The entry holds the killing hit, so listeners get the value of that blow and not
                // of the helper's own.
                AddScore(hit, earlier.dealer, ScoreType::assist);
            }
        }
    }
    AddScore(hit, hit.dealer, ScoreType::destroy);
}

// The hit bus brings the killing hit before the destruction, after it or, from another machine, not at all.
void ScoreProcessor::ListAsFinal(const Hit& hit) {
    // Searches from the back to find the latest equal hit. One that is already final belongs to an
    // earlier destruction and is passed over.
    const auto twin = std::find_if(damage.rbegin(), damage.rend(),
                                   [&](const Hit& other) { return !other.isFinal && IsSameBlow(other, hit); });
    const bool isListed = twin != damage.rend();
    Hit& entry = isListed ? *twin : damage.emplace_back(hit);
    entry.isFinal = true;
    if (!isListed) {
        // Copies the event as it came. The receiver of the listed entry may change below, and the
        // hit from the bus must still match.
        m_listedEarly = hit;
    }
    // A crash carries an actor number, by which nobody could tell that it was the player's.
    if (m_livingPlayer && m_livingPlayer->IsDestructed()) {
        entry.receiver = player;
        // Forgotten after the first time, so that later destructions are not put down to the
        // player.
        m_livingPlayer = {};
    }
}

void ScoreProcessor::AddScore(const Hit& hit, int owner, ScoreType type) {
    // Stored before the signals go out, so a listener that calls Count finds this entry included.
    score[owner].at(static_cast<std::size_t>(type)).push_back(hit);
    onScore.Invoke(owner, type, hit.value);
    if (owner == player) {
        onPlayerScore.Invoke(owner, type, hit.value);
    }
}

}  // namespace VorunGames::DamageModel
