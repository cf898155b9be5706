#pragma once

#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::UI {

/// Tabs: of the switches on the children of `togglesContainer`, one is on.
class UIToggleGroup final : public engine::Component {
public:
    engine::Ref<engine::Node> togglesContainer;
    int current = 0;
    /// After the old section has gone off, and before the new one comes on.
    engine::Signal<int> onToggle;

    static void Describe(engine::TypeBuilder<UIToggleGroup>& type);

    /// Both are ignored while a switch runs, and for an index that names no section.
    void Switch(int section);
    /// Also replays the section that is on.
    void ForceSwitch(int section);

private:
    using Agent = ExecutionSequenceManagement::AnimationExecutionAgent;

    void OnCreated() override;
    void OnStarted() override { CurrentToggle().SwitchOn(); }
    engine::Routine SwitchProcess(int section);
    Agent& CurrentToggle() const { return *m_toggles.at(static_cast<std::size_t>(current)); }

    std::vector<engine::Ref<Agent>> m_toggles;
    bool m_inProcess = false;
};

/// A step that forces several groups to one section, and then waits a frame.
class UIToggleGroupForceSwitcher final : public engine::Component, public engine::Step {
public:
    std::vector<engine::Ref<UIToggleGroup>> groups;
    int id = 0;

    static void Describe(engine::TypeBuilder<UIToggleGroupForceSwitcher>& type);

private:
    engine::Routine Process() override;
};

}  // namespace VorunGames::UI
