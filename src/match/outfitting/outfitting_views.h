#pragma once

#include "foundation/sequences/animation_execution_agent.h"
#include "match/outfitting/aircraft_display.h"
#include "match/outfitting/outfitting_info_updater.h"

namespace VorunGames::Outfitting {

/// Names the aircraft on display.
class OutfittingVehicleNameController final : public engine::Component, public IViewHandler {
public:
    engine::Ref<Outfitting> outfitting;
    engine::Ref<engine::Text> main;
    engine::Ref<engine::Text> additional;

    static void Describe(engine::TypeBuilder<OutfittingVehicleNameController>& type);

    void OnViewUpdate(int id) override { ShowNames(outfitting->at(id), *main, *additional); }
};

/// Names the chosen aircraft.
class OutfittingSelectedVehicleLabelController : public engine::Component {
public:
    engine::Ref<Outfitting> outfitting;
    engine::Ref<engine::Text> vehicleName;
    engine::Ref<engine::Text> additionalVehicleName;

    static void Describe(engine::TypeBuilder<OutfittingSelectedVehicleLabelController>& type);

    void OnStarted() override;

protected:
    virtual void Show(const Aircraft& aircraft) { ShowNames(aircraft, *vehicleName, *additionalVehicleName); }

private:
    void OnSelect(int id) { Show(outfitting->at(id)); }
};

/// Names the chosen aircraft, and shows its icon.
class OutfittingSelectedVehicleButtonController final : public OutfittingSelectedVehicleLabelController {
public:
    engine::Ref<engine::Picture> icon;

    static void Describe(engine::TypeBuilder<OutfittingSelectedVehicleButtonController>& type);

private:
    void Show(const Aircraft& aircraft) override;

    IconRequest m_iconRequest;
};

/// Shows the configure button while the chosen aircraft is on display, and else the select button.
/// It toggles them, so the select button is authored on and the other off.
class OutfittingSelectionButtonController final : public engine::Component, public IViewHandler {
public:
    using Agent = ExecutionSequenceManagement::AnimationExecutionAgent;

    engine::Ref<Outfitting> outfitting;
    engine::Ref<Agent> selectButton;
    engine::Ref<Agent> configureButton;

    static void Describe(engine::TypeBuilder<OutfittingSelectionButtonController>& type);

    void OnViewUpdate(int id) override;

private:
    void OnStarted() override;
    void OnSelect(int id);
    static engine::Routine Swap(engine::Ref<Agent> leaving, engine::Ref<Agent> coming);

    int m_selection = -1;
    bool m_configure = false;
};

}  // namespace VorunGames::Outfitting
