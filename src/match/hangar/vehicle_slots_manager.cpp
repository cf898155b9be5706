/*
 * Tells the vehicle on view, `selected`, from the one chosen for battle, which is in the settings.
 * Switching changes the first and plays the change of information; Select stores it as the second;
 * Revert goes back to the stored one before the outfitting opens. Opening indexes buttons, marks
 * and models by node name, and has to run before whatever looks a vehicle up in those maps.
 */
#include "match/hangar/vehicle_slots_manager.h"

#include "engine/ui/group.h"
#include "match/hangar/stored_vehicle.h"

using engine::Node;
using engine::Ref;
using engine::Routine;

namespace {

struct Ratings {
    float attack;
    float defence;
    float mobility;
};

constexpr Ratings kMig21Ratings{0.4F, 0.3F, 0.8F};
constexpr Ratings kOtherRatings{0.7F, 0.3F, 0.4F};

template <class T>
void AddOnce(std::map<std::string, Ref<T>>& index, const std::string& vehicle, const Ref<T>& entry) {
    // A map keeps the first entry and ignores the second, so without this check a repeated node
    // name would go unnoticed.
    if (!index.emplace(vehicle, entry).second) {
        engine::Fail("The hangar lists \"{}\" twice.", vehicle);
    }
}

}  // namespace

void VehicleSlotsManager::Describe(engine::TypeBuilder<VehicleSlotsManager>& type) {
    type.Field("onSelect", &VehicleSlotsManager::onSelect)
        .Field("vehiclesInfoSwitching", &VehicleSlotsManager::vehiclesInfoSwitching)
        .Field("outfitting", &VehicleSlotsManager::outfitting)
        .Field("showSelectionButton", &VehicleSlotsManager::showSelectionButton)
        .Field("showOutfittingButton", &VehicleSlotsManager::showOutfittingButton)
        .Field("attack", &VehicleSlotsManager::attack)
        .Field("defence", &VehicleSlotsManager::defence)
        .Field("mobility", &VehicleSlotsManager::mobility)
        .Field("vehicleName", &VehicleSlotsManager::vehicleName)
        .Field("vehicles", &VehicleSlotsManager::vehicles)
        .Field("slotsButtons", &VehicleSlotsManager::slotsButtons)
        .Method("Switch", &VehicleSlotsManager::Switch)
        .Method("Select", &VehicleSlotsManager::Select)
        .Method("Choose", &VehicleSlotsManager::Choose)
        .Method("Revert", &VehicleSlotsManager::Revert);
}

void VehicleSlotsManager::Select() {
    StoreVehicle(selected);
    onSelect.Invoke(selected);
    StartRoutine(showOutfittingButton);
    // The buttons were marked when the vehicle came on view; these marks follow the stored choice.
    MarkSelected(m_selectors);
}

void VehicleSlotsManager::Revert() {
    // With the stored vehicle already on view, or a way back under way, there is nothing to switch
    // and the outfitting starts directly.
    if (!m_reverting && selected != StoredVehicle()) {
        StartRoutine(Reverting());
    } else {
        StartRoutine(outfitting);
    }
}

void VehicleSlotsManager::OnCreated() {
    // Known this early, the name is there for whoever starts first.
    selected = StoredVehicle();
}

Routine VehicleSlotsManager::Process() {
    for (const Ref<Node>& model : vehicles) {
        model->SetActive(false);
    }
    co_yield engine::NextFrame();
    // Read after the wait, so a vehicle picked during that frame is the one shown.
    vehicleName->SetTerm(selected);
    ShowBars();
    m_vehicles.at(selected)->SetActive(true);
}

Routine VehicleSlotsManager::Opening() {
    IndexByVehicle();
    vehicleName->SetTerm(selected);
    if (m_vehicles.contains(selected)) {
        m_vehicles.at(selected)->SetActive(true);
        MarkSelected(m_buttons);
        MarkSelected(m_selectors);
    }
    co_yield engine::NextFrame();
    ShowBars();
}

// The name is taken by value, because the routine can outlive the caller's string.
Routine VehicleSlotsManager::Switching(std::string vehicle) {
    if (m_inSwitching || selected == vehicle) {
        co_return;
    }
    if (!m_buttons.contains(vehicle)) {
        engine::Fail("The hangar has no slot for \"{}\".", vehicle);
    }
    // Until this is lowered, further switches are dropped and not queued.
    m_inSwitching = true;
    // Compared with the stored vehicle, not the last one viewed: with "mig21" stored, coming back
    // to it offers outfitting, and any other offers selection.
    StartRoutine(vehicle == StoredVehicle() ? showOutfittingButton : showSelectionButton);
    // Set before the wait, so that whatever the sequence runs already finds the new name.
    selected = vehicle;
    MarkSelected(m_buttons);
    co_yield vehiclesInfoSwitching;
    m_inSwitching = false;
}

Routine VehicleSlotsManager::Choosing(std::string vehicle) {
    if (vehicle == StoredVehicle()) {
        co_return;
    }
    // A switch under way would have this one dropped, and Select would then store the other
    // vehicle.
    while (m_inSwitching) {
        co_yield engine::NextFrame();
    }
    Switch(vehicle);
    // Select stores `selected`, so this relies on the switch having set it before its first wait.
    // If the vehicle was already on view, the switch does nothing and only the storing remains.
    Select();
}

Routine VehicleSlotsManager::Reverting() {
    FindInParents<engine::Group>()->interactable = false;
    m_reverting = true;
    // Waited for, so that the stored vehicle is back on view before the outfitting starts.
    co_yield Switching(StoredVehicle());
    co_yield outfitting;
    m_reverting = false;
}

void VehicleSlotsManager::IndexByVehicle() {
    for (const Ref<Node>& button : slotsButtons) {
        AddOnce(m_buttons, button->name(), button->child(0).Find<Agent>());
        // The first child carries the button's mark and the last one the mark of selection, so the
        // order of a slot's children matters.
        AddOnce(m_selectors, button->name(), button->child(button->childCount() - 1).Find<Agent>());
    }
    for (const Ref<Node>& model : vehicles) {
        AddOnce(m_vehicles, model->name(), model);
    }
}

void VehicleSlotsManager::MarkSelected(const ByVehicle<Agent>& marks) const {
    for (const auto& [vehicle, mark] : marks) {
        if (mark->active) {
            mark->SwitchOff();
        }
    }
    // Switched on after the others are off, and again even if it was on before. Throws when the
    // selected vehicle has no slot.
    marks.at(selected)->SwitchOn();
}

void VehicleSlotsManager::ShowBars() const {
    // There are just two sets: "mig21" shows 0.4, 0.3 and 0.8, and every other aircraft 0.7, 0.3
    // and 0.4.
    const Ratings& ratings = selected == "mig21" ? kMig21Ratings : kOtherRatings;
    attack->Set(ratings.attack);
    defence->Set(ratings.defence);
    mobility->Set(ratings.mobility);
}
