/*
 * Launches the missiles found below this node one after another, and tracks those that still hold
 * a lock. The agent reports back to OnLaunchEnded, which moves selector on only if the missile
 * left, so an abandoned one is tried again.
 */
#include "local/weapons/launcher.h"

#include "foundation/execution_order.h"

using engine::Ref;

// Its execution order puts it after the pylons' spawners, which hang the missiles that it looks for.
void Launcher::Describe(engine::TypeBuilder<Launcher>& type) {
    type.ExecutionOrder(VorunGames::Order::kAfterDefault).Field("onLaunch", &Launcher::onLaunch);
}

void Launcher::OnEnabled() {
    activeMissiles.Clear();
    agents = node().FindAllInChildren<LaunchAgent>();
    selector = 0;
    m_launching = false;
}

bool Launcher::ready() const {
    // With two agents, selector values 0 and 1 can launch and 2 means none is left.
    return m_radar->status == Radar::Status::locked && !m_launching && selector < std::ssize(agents);
}

void Launcher::Launch(const std::function<void()>& aiming, std::function<void()> launch) {
    if (!ready()) {
        return;
    }
    const Ref<LaunchAgent> missile = agents.at(static_cast<std::size_t>(selector));
    // Set before the agent starts, because its callback clears the flag.
    m_launching = true;
    if (aiming) {
        aiming();
    }
    const Ref<ObservableCollectionAgent> carrier = FindInParents<ObservableCollectionAgent>();
    missile->Launch(carrier->RuntimeId(), carrier->team, m_radar->target(),
                    [self = Ref<Launcher>(this), missile, launch = std::move(launch)](bool released) {
                        self->OnLaunchEnded(*missile, released, launch);
                    });
}

void Launcher::OnLaunchEnded(const LaunchAgent& missile, bool released, const std::function<void()>& launch) {
    m_launching = false;
    if (!released) {
        return;
    }
    activeMissiles.Add(missile.Find<Radar>());
    ++selector;
    onLaunch.Invoke();
    if (launch) {
        launch();
    }
}

void Launcher::OnLateFrame() {
    // AutoLaunch holds its next launch until this list is empty.
    activeMissiles.RemoveIf([](const Ref<Radar>& seeker) {
        return !seeker || !seeker->node().activeInHierarchy() || seeker->status != Radar::Status::locked;
    });
}
