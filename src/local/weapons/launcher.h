#pragma once

#include "local/weapons/launch_agent.h"
#include "local/weapons/observable_list.h"

/// Launches the missiles on the pylons below it, in their order, at the target that the aircraft's radar has locked.
class Launcher final : public engine::Component {
public:
    std::vector<engine::Ref<LaunchAgent>> agents;
    int selector = 0;  ///< The next of them.

    /// The seekers of the launched missiles that still fly and hold their lock.
    ObservableList<engine::Ref<Radar>> activeMissiles;
    engine::Signal<> onLaunch;

    static void Describe(engine::TypeBuilder<Launcher>& type);

    bool ready() const;

    /// Does nothing unless ready. `aiming` runs at once, and `launch` when the missile's own seeker has locked and
    /// it leaves. If the target is destroyed or gone before that, the missile stays ready on its pylon.
    void Launch(const std::function<void()>& aiming = {}, std::function<void()> launch = {});

private:
    void OnCreated() override { m_radar = FindInParents<Radar>(); }
    void OnEnabled() override;
    void OnLateFrame() override;

    void OnLaunchEnded(const LaunchAgent& missile, bool released, const std::function<void()>& launch);

    engine::Ref<Radar> m_radar;
    bool m_launching = false;
};
