/*
 * Translates between aircraft names and indices in the outfitting collection: names come in
 * through Choose and go out through the two signals. The index is searched for afresh on each
 * call, and the first match wins.
 */
#include "match/hangar/outfitting_relay.h"

#include "foundation/execution_order.h"
#include "match/hangar/stored_vehicle.h"

void OutfittingRelay::Describe(engine::TypeBuilder<OutfittingRelay>& type) {
    type.ExecutionOrder(VorunGames::Order::kBeforeDefault)
        .Field("outfitting", &OutfittingRelay::outfitting)
        .Field("onSelect", &OutfittingRelay::onSelect)
        .Field("onView", &OutfittingRelay::onView)
        .Method("Choose", &OutfittingRelay::Choose)
        .Method("ViewChosen", &OutfittingRelay::ViewChosen);
}

void OutfittingRelay::Choose(const std::string& vehicle) {
    const int index = IndexOf(vehicle);
    if (index != outfitting->selectionId) {
        outfitting->View(index);
        outfitting->Select(index);
    }
}

void OutfittingRelay::OnCreated() {
    // Both ids are set before the listener is added, so the stored choice is not relayed as a new
    // selection.
    outfitting->viewId = outfitting->selectionId = IndexOf(StoredVehicle());
    outfitting->onSelection.AddListener(engine::Bind(this, &OutfittingRelay::OnSelection));
}

int OutfittingRelay::IndexOf(const std::string& vehicle) const {
    for (int index = 0; index < std::ssize(outfitting->collection); ++index) {
        if (outfitting->at(index).aircraft() == vehicle) {
            return index;
        }
    }
    // Callers use the index unchecked, so a name that is not found must stop here.
    engine::Fail("The player owns no \"{}\".", vehicle);
}
