/*
 * Shows the wreck and its killer once the aircraft has exploded. Two events feed it: the hull's
 * destruction names the killer, and the explosion switches the camera on, in either order. Each
 * late frame then replaces a missing or destroyed look-at target with a living agent.
 */
#include "tutorial/cameras/death_view.h"

using engine::Bind;
using View = CamrigDeathCameraController;

void View::Describe(engine::TypeBuilder<View>& type) {
    type.Base<AbstractCamrigCamerasPool>().Field("collectiion", &View::collectiion).Method("Reset", &View::Reset);
}

void View::OnControlTargetSet(const engine::Ref<engine::Node>& aircraft) {
    // Detaches from the previous aircraft before m_hull and m_destr are overwritten; otherwise its
    // destruction would still reach this view.
    if (m_hull) {
        m_hull->onDestroy.RemoveListener(Bind(this, &View::OnHullDestroyed));
    }
    if (m_destr) {
        m_destr->onDestroy.RemoveListener(Bind(this, &View::OnExploded));
    }
    AbstractCamrigCamerasPool::OnControlTargetSet(aircraft);
    m_hull = target ? target->Find<Hull>() : nullptr;
    m_destr = target ? target->Find<HullDestruction>() : nullptr;
    if (m_hull) {
        m_hull->onDestroy.AddListener(Bind(this, &View::OnHullDestroyed));
    }
    if (m_destr) {
        m_destr->onDestroy.AddListener(Bind(this, &View::OnExploded));
    }
}

void View::Reset() {
    m_isDeath = false;
    SwitchCamera(nullptr, nullptr);
}

void View::OnHullDestroyed(const std::vector<Hull::Damage>& /*damages*/, const Hull::Damage& last) {
    if (const auto killer = collectiion->Find(last.dealer)) {
        m_target = killer->node();
        // An aircraft that explodes at once has done so before this hears of its killer.
        if (m_isDeath) {
            CurrentCamera().lookAt = m_target;
        }
    }
}

void View::OnExploded() {
    m_isDeath = true;
    // If no killer is known yet, m_target may be empty, and the camera then looks at the wreck
    // itself.
    SwitchCamera(target, m_target);
}

void View::OnLateFrame() {
    // A living look-at target is kept, so the camera does not switch every frame. An empty one
    // goes on to the search below.
    if (!m_isDeath || (m_target && !Hull::IsDestroyed(*m_target))) {
        return;
    }
    for (const auto& [id, agent] : collectiion->collection) {
        // Skips the wreck's own agent and anyone destroyed. The first match wins; with no match
        // the camera stays as it is and the search repeats next frame.
        if (agent && &agent->node() != target.get() && !Hull::IsDestroyed(agent->node())) {
            m_target = agent->node();
            SwitchCamera(target, m_target);
            return;
        }
    }
}
