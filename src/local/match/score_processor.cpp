/*
 * Collects the damage of all combatants in one static ledger and turns it into scores and
 * achievements. A count of the processors that have started marks the two ends of a match: the
 * first start empties the ledger, and the destruction of the last one completes it. In between,
 * each damage is filed under its target and its dealer before any points are awarded.
 */
#include "local/match/score_processor.h"

#include <set>

#include "local/hull/observable_collection.h"

void ScoreProcessor::OnStarted() {
    FindInChildren<Hull>()->onDamage.AddListener(engine::Bind(this, &ScoreProcessor::OnDamage));
    // The ledger must be emptied before this combatant's own entries are added below, or they
    // would be lost.
    if (m_agentsCount++ == 0) {
        Clear();
    }
    m_entered = true;
    const ObservableCollectionAgent& agent = *Find<ObservableCollectionAgent>();
    const int key = agent.NumericId();
    score[key] = 0;
    m_agents.push_back(key);
    teams[key] = agent.team;
}

void ScoreProcessor::OnDestroyed() {
    // A processor destroyed before it started was never counted, so it must not lower the count.
    if (m_entered && --m_agentsCount == 0) {
        Complete();
    }
}

void ScoreProcessor::Clear() {
    received = done = log = {};
    teams = destroyed = assisted = {};
    achivements.clear();
    score.clear();
    m_agents.clear();
    m_last.reset();
}

void ScoreProcessor::Record(const Hull::Damage& damage) {
    received[damage.target].push_back(damage);
    log[damage.target].push_back(damage);
    log[damage.dealer].push_back(damage);
    // A crash is dealt by its own victim, and earns that one nothing.
    if (damage.dealer != damage.target) {
        CreditDealer(damage);
    }
    if (damage.isFinal) {
        CreditAssists(damage);
    }
}

void ScoreProcessor::CreditDealer(const Hull::Damage& damage) {
    // Only damage to others is kept here, so it is empty just until the first such hit. The test
    // must come before the push.
    if (done.empty()) {
        achivements[Achivement::firstStrike] = damage.dealer;
    }
    done[damage.dealer].push_back(damage);
    Award(damage.dealer, damage.value);
    if (damage.isFinal) {
        ++destroyed[damage.dealer];
        Award(damage.dealer, kKillPoints);
    }
    m_last = damage.dealer;
}

void ScoreProcessor::CreditAssists(const Hull::Damage& last) {
    // Seeding the set with the final dealer keeps a killer from earning an assist as well. If 3,
    // 5, 3 and 7 hit in turn and 7 destroys, then 3 and 5 get 50 points each.
    std::set<int> credited{last.dealer};
    for (const Hull::Damage& earlier : received.at(last.target)) {
        if (credited.insert(earlier.dealer).second) {
            ++assisted[earlier.dealer];
            Award(earlier.dealer, kAssistPoints);
        }
    }
}

void ScoreProcessor::Award(int combatant, float points) {
    // Indexing would create an entry, so a dealer that never entered is left out.
    if (score.contains(combatant)) {
        score[combatant] += points;
    }
}

void ScoreProcessor::Complete() {
    if (m_last) {
        achivements[Achivement::finalStrike] = *m_last;
    }
    achivements[Achivement::ace] = Leader(destroyed);
    achivements[Achivement::comrade] = Leader(assisted);
    // Searched from the back: of several unhurt combatants, the one that entered last is chosen.
    const auto unhurt =
        std::find_if(m_agents.rbegin(), m_agents.rend(), [](int key) { return !received.contains(key); });
    achivements[Achivement::invulnerable] = unhurt != m_agents.rend() ? *unhurt : 0;
}

int ScoreProcessor::Leader(const ByCombatant<int>& counts) {
    // Kills or assists decide first and points break a tie: 2 kills with 300 points beat 2 with
    // 250, but lose to 3.
    const auto best = std::ranges::max_element(counts, {}, [](const auto& entry) {
        const float* points = score.Find(entry.first);
        return std::pair(entry.second, points != nullptr ? *points : 0);
    });
    return best != counts.end() ? best->first : 0;
}
