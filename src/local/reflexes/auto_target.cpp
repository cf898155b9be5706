/*
 * Watches the navigation's target and answers its loss by picking the nearest living enemy through
 * a reaction. A picked target is held by a routine, whose clock is renewed by shots, launches and
 * changes of the radar's status. When the clock runs out the target is dropped, which the frame
 * check sees as a fresh loss.
 */
#include "local/reflexes/auto_target.h"

#include "local/hull/hull.h"
#include "local/weapons/launcher.h"
#include "local/weapons/shooter.h"

using engine::Clock;
using engine::Node;
using engine::Ref;
using engine::Routine;

void AutoTarget::Describe(engine::TypeBuilder<AutoTarget>& type) {
    type.Base<Reflex>()
        .Field("targets", &AutoTarget::targets)
        .Field("holdTime", &AutoTarget::holdTime)
        .Field("block", &AutoTarget::block)
        .Method("UpdateTarget", &AutoTarget::UpdateTarget);
}

void AutoTarget::OnCreated() {
    Reflex::OnCreated();
    const auto renew = engine::Bind(this, &AutoTarget::RenewHold);
    FindInChildren<Shooter>()->onShot.AddListener(renew);
    FindInChildren<Launcher>()->onLaunch.AddListener(renew);
    m_radar->onStatus.AddListener(renew);
}

void AutoTarget::OnEnabled() {
    // Pretending to have had a target makes a first frame without one count as a loss, so a pick
    // follows.
    m_hasTarget = true;
    m_holdStart = 0;
}

void AutoTarget::OnFrame() {
    if (block) {
        return;
    }
    const bool hasTarget = static_cast<bool>(m_navigation->target);
    if (!hasTarget) {
        m_flight->FlyStraightOn();
    }
    if (unconscious()) {
        StopAllRoutines();
        // That may have been the reaction to a lost target, so the pilot must notice the loss again on waking.
        m_hasTarget = true;
    } else if (std::exchange(m_hasTarget, hasTarget) && !hasTarget) {
        // The exchange yields the value of the frame before, so one loss causes one reaction, not
        // one on every frame without a target.
        React([this] { PickTarget(); });
    }
}

void AutoTarget::UpdateTarget() {
    if (const Ref<Node> enemy = NearestEnemy()) {
        m_navigation->target = enemy;
    }
}

void AutoTarget::PickTarget() {
    if (const Ref<Node> enemy = NearestEnemy()) {
        StartRoutine(Hold());
        m_navigation->target = enemy;
    }
}

Ref<Node> AutoTarget::NearestEnemy() const {
    const int ownTeam = FindInParents<ObservableCollectionAgent>()->team;
    Ref<Node> nearest;
    // Any living enemy beats infinity. At equal distances the later in the collection wins, and
    // with none the result is empty.
    float shortest = INFINITY;
    for (const auto& [id, agent] : targets->collection) {
        if (!agent || agent->team == ownTeam || Hull::IsDestroyed(agent->node())) {
            continue;
        }
        if (const float distance = glm::distance(node().position(), agent->node().position()); distance <= shortest) {
            shortest = distance;
            nearest = agent->node();
        }
    }
    return nearest;
}

Routine AutoTarget::Hold() {
    // Without this the clock would still hold an older time, and the loop could end at once.
    RenewHold();
    // The start is read anew each frame. With a hold of 15, a target picked at 100 and shot at
    // when the clock reads 110 is kept until 125.
    while (Clock::Now() < m_holdStart + holdTime) {
        co_yield engine::NextFrame();
    }
    m_navigation->target = {};
}
