/*
 * Switches between sections in a routine: the old one goes off, `current` changes and is
 * announced, and the new one comes on. A request made while this runs is dropped, not queued.
 */
#include "presentation/hud/ui_toggle_group.h"

namespace VorunGames::UI {

void UIToggleGroup::Describe(engine::TypeBuilder<UIToggleGroup>& type) {
    type.Field("togglesContainer", &UIToggleGroup::togglesContainer)
        .Field("current", &UIToggleGroup::current)
        .Field("onToggle", &UIToggleGroup::onToggle)
        .Method("Switch", &UIToggleGroup::Switch)
        .Method("ForceSwitch", &UIToggleGroup::ForceSwitch);
}

void UIToggleGroup::Switch(int section) {
    if (section != current) {
        ForceSwitch(section);
    }
}

void UIToggleGroup::ForceSwitch(int section) {
    // ssize is signed, like `section`. With three sections, 0 to 2 pass.
    if (!m_inProcess && section >= 0 && section < std::ssize(m_toggles)) {
        StartRoutine(SwitchProcess(section));
    }
}

void UIToggleGroup::OnCreated() {
    for (const auto& section : togglesContainer->ownedChildren()) {
        // The order of the children gives each section its index.
        m_toggles.push_back(section->Find<Agent>());
    }
}

engine::Routine UIToggleGroup::SwitchProcess(int section) {
    m_inProcess = true;
    // When the section that is on is forced again, it goes off here, and the second test then
    // brings it back on.
    if (CurrentToggle().active) {
        co_yield CurrentToggle().SwitchOffProcess();
    }
    current = section;
    onToggle.Invoke(section);
    // `current` has changed by now, so this is the new section.
    if (!CurrentToggle().active) {
        co_yield CurrentToggle().SwitchOnProcess();
    }
    m_inProcess = false;
}

void UIToggleGroupForceSwitcher::Describe(engine::TypeBuilder<UIToggleGroupForceSwitcher>& type) {
    type.Field("groups", &UIToggleGroupForceSwitcher::groups).Field("id", &UIToggleGroupForceSwitcher::id);
}

engine::Routine UIToggleGroupForceSwitcher::Process() {
    for (const engine::Ref<UIToggleGroup>& group : groups) {
        // Starts the switch without waiting for its end. A group that is already switching ignores
        // it.
        group->ForceSwitch(id);
    }
    co_yield engine::NextFrame();
}

}  // namespace VorunGames::UI
