/*
 * Holds the parts of the screen that show names, an icon and the select or configure button. Some
 * follow the aircraft on display, through the view handler call, and others the chosen one,
 * through the selection event. Those that listen to the event also apply the present selection at
 * their start, since the event reports only later ones.
 */
#include "match/outfitting/outfitting_views.h"

namespace VorunGames::Outfitting {
namespace {

using SelectedLabel = OutfittingSelectedVehicleLabelController;
using SelectedButton = OutfittingSelectedVehicleButtonController;
using SelectionButtons = OutfittingSelectionButtonController;

}  // namespace

void OutfittingVehicleNameController::Describe(engine::TypeBuilder<OutfittingVehicleNameController>& type) {
    type.Field("outfitting", &OutfittingVehicleNameController::outfitting)
        .Field("main", &OutfittingVehicleNameController::main)
        .Field("additional", &OutfittingVehicleNameController::additional);
}

void SelectedLabel::Describe(engine::TypeBuilder<SelectedLabel>& type) {
    type.Field("outfitting", &SelectedLabel::outfitting)
        .Field("vehicleName", &SelectedLabel::vehicleName)
        .Field("additionalVehicleName", &SelectedLabel::additionalVehicleName);
}

void SelectedLabel::OnStarted() {
    outfitting->onSelection.AddListener(engine::Bind(this, &SelectedLabel::OnSelect));
    OnSelect(outfitting->selectionId);
}

void SelectedButton::Describe(engine::TypeBuilder<SelectedButton>& type) {
    type.Base<SelectedLabel>().Field("icon", &SelectedButton::icon);
}

// Reached from the base class through its virtual call, at the start and on each selection, so the
// icon changes along with the names.
void SelectedButton::Show(const Aircraft& aircraft) {
    SelectedLabel::Show(aircraft);
    m_iconRequest.Show(aircraft, icon);
}

void SelectionButtons::Describe(engine::TypeBuilder<SelectionButtons>& type) {
    type.Field("outfitting", &SelectionButtons::outfitting)
        .Field("selectButton", &SelectionButtons::selectButton)
        .Field("configureButton", &SelectionButtons::configureButton);
}

// Compares with the last state because the swap toggles both buttons: a second swap for the same
// state would undo the first. If aircraft 0 is chosen, a view going from 1 to 2 swaps nothing, and
// one going from 2 to 0 brings in the configure button.
void SelectionButtons::OnViewUpdate(int id) {
    const bool configure = id == m_selection;
    if (configure != m_configure) {
        m_configure = configure;
        StartRoutine(configure ? Swap(selectButton, configureButton) : Swap(configureButton, selectButton));
    }
}

void SelectionButtons::OnStarted() {
    outfitting->onSelection.AddListener(engine::Bind(this, &SelectionButtons::OnSelect));
    OnSelect(outfitting->selectionId);
    // OnSelect takes the chosen aircraft for the one on display, so the real view index is applied
    // after it.
    OnViewUpdate(outfitting->viewId);
}

void SelectionButtons::OnSelect(int id) {
    // Until the first call this is -1, which matches no index, so earlier view updates leave the
    // buttons alone.
    m_selection = id;
    OnViewUpdate(id);
}

// Takes the references by value, since a suspended coroutine can outlive the arguments of its
// call. The second button starts only after the first has finished.
engine::Routine SelectionButtons::Swap(engine::Ref<Agent> leaving, engine::Ref<Agent> coming) {
    co_yield leaving->SwitchProcess();
    co_yield coming->SwitchProcess();
}

}  // namespace VorunGames::Outfitting
