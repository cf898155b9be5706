/*
 * Picks a target for the computer pilot from the registry of candidates. A reaction stores the
 * best living enemy and calls Hold, and the completion of the hold timer calls for the next
 * choice. The action signal calls Hold as well, while losing the target asks for a new choice
 * without waiting for the timer.
 */
#include "aircraft/navigation/auto_target.h"

namespace VorunGames::Navigation {

using engine::Node;
using engine::Ref;

void AutoTarget::Describe(engine::TypeBuilder<AutoTarget>& type) {
    type.Base<AbstractReaction>()
        .Field("registry", &AutoTarget::registry)
        .Field("closeRangeThreshold", &AutoTarget::closeRangeThreshold)
        .Field("holdTime", &AutoTarget::holdTime);
}

Ref<Node> AutoTarget::GetAvailableTarget() const {
    Ref<Node> best;
    float bestDistance = INFINITY;
    float bestAngle = INFINITY;
    bool byAngle = false;
    for (const auto& [key, candidate] : registry->collection) {
        if (!candidate || !IsLivingEnemy(*candidate)) {
            continue;
        }
        const engine::Vec3 offset = candidate->position() - node().position();
        // One candidate within closeRangeThreshold switches the rest of the loop to angles. With a
        // threshold of 500, candidates at 800, then 300 at 40 degrees, then 2000 at 10 degrees
        // leave the last one chosen.
        byAngle = byAngle || glm::length(offset) < closeRangeThreshold;
        const float measure = byAngle ? engine::Angle(node().forward(), offset) : glm::length(offset);
        // Distances and angles keep separate records; bestAngle is still infinite at the switch,
        // so the first candidate measured by angle replaces one chosen by distance.
        if (float& bestMeasure = byAngle ? bestAngle : bestDistance; measure < bestMeasure) {
            bestMeasure = measure;
            best = candidate;
        }
    }
    // Null when no living enemy was found, and OnReaction passes that on to SetTarget.
    return best;
}

void AutoTarget::OnDeploy() {
    m_team = FindInParents<Netplay::NetplayPlayerTeam>(engine::Search::IncludeInactive);
    m_holdTimer.onComplete.AddListener(engine::Bind(this, &AutoTarget::StartReaction));
}

void AutoTarget::OnLifecycleBegin() {
    m_actionProvider = FindInParents<DamageModel::IActionProvider>();
    m_targetProvider = FindInParents<ITargetProvider>();
    m_actionProvider->onAction().AddListener(engine::Bind(this, &AutoTarget::Hold));
    m_targetProvider->onTarget().AddListener(engine::Bind(this, &AutoTarget::OnTarget));
}

void AutoTarget::OnDefaults() {
    Enable();
    // A target that is already set is kept; only a missing one starts a search.
    OnTarget(m_targetProvider->Current());
}

void AutoTarget::OnLifecycleComplete() {
    m_actionProvider->onAction().RemoveListener(engine::Bind(this, &AutoTarget::Hold));
    m_targetProvider->onTarget().RemoveListener(engine::Bind(this, &AutoTarget::OnTarget));
}

void AutoTarget::OnFrame() {
    // Updated before the base class, so a hold that runs out now has called StartReaction by the
    // time the base handles this frame.
    m_holdTimer.Update();
    AbstractReaction::OnFrame();
}

void AutoTarget::OnReaction(float /*delay*/) {
    m_targetProvider->SetTarget(GetAvailableTarget());
    Hold();
}

void AutoTarget::OnTarget(const Ref<Node>& target) {
    if (!target) {
        StartReaction();
    }
}

bool AutoTarget::IsLivingEnemy(Node& candidate) const {
    // Rules out the pilot's own aircraft first. Any other candidate must have a destruction
    // provider below it, as the result is used without a check.
    if (node().IsWithin(candidate) || candidate.FindInChildren<DamageModel::IDestructionProvider>()->IsDestructed()) {
        return false;
    }
    const auto team = candidate.root().Find<Netplay::NetplayPlayerTeam>();
    // A candidate without a team counts as an enemy.
    return !team || team->team != m_team->team;
}

}  // namespace VorunGames::Navigation
