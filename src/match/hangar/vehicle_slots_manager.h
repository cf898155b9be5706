#pragma once

#include <map>

#include "engine/ui/text.h"
#include "foundation/sequences/animation_execution_agent.h"
#include "foundation/sequences/execution_group.h"
#include "foundation/sequences/stack_element.h"
#include "presentation/hud/progressbar.h"

/// Shows one aircraft at a time, and stores the one that the player selects for battle.
/// As a step, which belongs in `vehiclesInfoSwitching`, it brings the model, name and bars up to date.
class VehicleSlotsManager final : public engine::Component, public engine::Step {
public:
    using Group = VorunGames::ExecutionSequenceManagement::ExecutionGroup;

    engine::Signal<std::string> onSelect;
    engine::Ref<Group> vehiclesInfoSwitching;
    engine::Ref<VorunGames::ExecutionSequenceManagement::StackElement> outfitting;
    engine::Ref<Group> showSelectionButton;
    engine::Ref<Group> showOutfittingButton;
    engine::Ref<Progressbar> attack;
    engine::Ref<Progressbar> defence;
    engine::Ref<Progressbar> mobility;
    engine::Ref<engine::LocalizedText> vehicleName;
    /// Both are named after their aircraft. A button's first child is its highlight, and its last its selection marker.
    std::vector<engine::Ref<engine::Node>> vehicles;
    std::vector<engine::Ref<engine::Node>> slotsButtons;
    /// The aircraft on display, which need not be the stored one.
    std::string selected;

    static void Describe(engine::TypeBuilder<VehicleSlotsManager>& type);

    /// Puts an aircraft on display. Dropped while another switch runs.
    void Switch(const std::string& vehicle) { StartRoutine(Switching(vehicle)); }
    /// Stores and announces the aircraft on display.
    void Select();
    /// Both of the above, for a choice that was made elsewhere. Never dropped.
    void Choose(const std::string& vehicle) { StartRoutine(Choosing(vehicle)); }
    /// Opens the outfitting screen, once the stored aircraft is back on display.
    void Revert();

private:
    using Agent = VorunGames::ExecutionSequenceManagement::AnimationExecutionAgent;
    template <class T>
    using ByVehicle = std::map<std::string, engine::Ref<T>>;

    void OnCreated() override;
    void OnStarted() override { StartRoutine(Opening()); }
    engine::Routine Process() override;
    engine::Routine Opening();
    engine::Routine Switching(std::string vehicle);
    engine::Routine Choosing(std::string vehicle);
    engine::Routine Reverting();
    void IndexByVehicle();
    void MarkSelected(const ByVehicle<Agent>& marks) const;
    void ShowBars() const;

    ByVehicle<engine::Node> m_vehicles;
    ByVehicle<Agent> m_buttons;
    ByVehicle<Agent> m_selectors;
    bool m_inSwitching = false;
    bool m_reverting = false;
};
