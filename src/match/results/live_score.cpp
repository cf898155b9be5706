/*
 * Shows scores as they come in, as a running total and as a column of records. Both displays take
 * the same kind of call and first ask a filter of their own whether the owner counts.
 */
#include "match/results/live_score.h"

#include "engine/net/network.h"
#include "engine/net/network_view.h"

using VorunGames::Results::ScoreType;

bool VorunGames::Results::OwnerFilter::Passes(int owner) {
    const auto& network = engine::Service<engine::Network>();
    if (!network.connected()) {
        return true;
    }
    // Asks for the aircraft until its view id is known, then keeps that id.
    if (const engine::Ref<engine::Node> aircraft = network.TagObject(network.localActor());
        aircraft && !m_localViewId) {
        m_localViewId = aircraft->Find<engine::NetworkView>()->id();
    }
    // While no id is known the optional is empty and equals no owner, so a connected game lets no
    // score through yet.
    return m_localViewId == owner;
}

void ScoreLabelController::Describe(engine::TypeBuilder<ScoreLabelController>& type) {
    type.Base<CountingLabel>().Method("OnScore", &ScoreLabelController::OnScore);
}

void ScoreLabelController::OnScore(int owner, ScoreType /*type*/, float value) {
    if (m_filter.Passes(owner)) {
        m_accumulated += value;
        // Counts to the total and not by the increment: scores of 10 and 25 give the targets 10
        // and 35.
        CountTo(m_accumulated);
    }
}

void ScoreRecordController::Init(ScoreType scoreType, float points) {
    type = scoreType;
    // The value of the type serves as an index, so the names must stand in the order of the enum
    // values, starting at 0; a value past the end throws if the list is a standard container.
    Show(EnumNames(type).at(static_cast<std::size_t>(type)), points);
}

void ScoreRecordsController::Describe(engine::TypeBuilder<ScoreRecordsController>& type) {
    type.Field("score", &ScoreRecordsController::score)
        .Field("pool", &ScoreRecordsController::pool)
        .Method("OnScore", &ScoreRecordsController::OnScore);
}

void ScoreRecordsController::OnScore(int owner, ScoreType type, float value) {
    if (m_filter.Passes(owner)) {
        // The streak gets a way to fetch a record instead of a finished one, and the pool lends it
        // under the instance id of the template.
        m_streak.Add(type, value, node(), [this] { return pool->Get(*score, score->instanceId()); });
    }
}
