/*
 * Listens for the destruction of the aircraft its hub holds and then gives the hub another one.
 * The dealer of the final hit is traced through the registered weapons to the root node of its
 * aircraft. The node handed over is then checked each frame, so that its disappearance moves the
 * hub on again.
 */
#include "aircraft/controls/player_destruction_controls_switcher.h"

#include "engine/net/network_view.h"

namespace VorunGames::Controls {

using engine::Node;
using engine::Ref;
using Switcher = PlayerDestructionControlsSwitcher;

void Switcher::Describe(engine::TypeBuilder<Switcher>& type) {
    type.Field("vehicles", &Switcher::vehicles).Field("weapons", &Switcher::weapons);
}

void Switcher::OnControlTargetSet(const Ref<Node>& target) {
    m_destructionProvider = target->FindInChildren<DamageModel::IDestructionProvider>();
    m_destructionProvider->onDestruction().AddListener(engine::Bind(this, &Switcher::OnDestruction));
}

void Switcher::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    m_watched = nullptr;
    // The member is emptied as it is read, so a second break in a row finds null and removes
    // nothing.
    if (const auto provider = std::exchange(m_destructionProvider, nullptr)) {
        provider->onDestruction().RemoveListener(engine::Bind(this, &Switcher::OnDestruction));
    }
}

void Switcher::OnFrame() {
    if (m_watched && !m_watched->activeInHierarchy()) {
        PassOn(nullptr);
    }
}

void Switcher::OnDestruction(const DamageModel::Hit& hit) {
    PassOn(FindKiller(hit));
}

void Switcher::PassOn(Ref<Node> wanted) {
    // A killer that is unknown or inactive is replaced by the first entry of the vehicles; with no
    // entries the hub is left without a target.
    if (!wanted || !wanted->activeInHierarchy()) {
        wanted = vehicles->collection.empty() ? nullptr : vehicles->collection.begin()->second;
    }
    IControlTargetHandler& hub = *FindInParents<IControlTargetHandler>();
    if (wanted) {
        hub.SetControlTarget(wanted);
    } else {
        hub.BreakControlTarget();
    }
    // Set last, since OnControlTargetBreak clears it: a break raised by the hub calls above would
    // wipe an earlier value.
    m_watched = wanted;
}

Ref<Node> Switcher::FindKiller(const DamageModel::Hit& hit) const {
    for (const auto& [key, weapon] : weapons->collection) {
        // Empty entries of the registry are skipped, as are weapons without a network view above
        // them.
        const auto view = weapon ? weapon->FindInParents<engine::NetworkView>() : nullptr;
        if (view && view->id() == hit.dealer) {
            return weapon->root();
        }
    }
    return nullptr;
}

}  // namespace VorunGames::Controls
