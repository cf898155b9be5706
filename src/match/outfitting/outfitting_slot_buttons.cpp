/*
 * Keeps the row of slot buttons in step with the collection. The spawner clones a button for each
 * aircraft, and a button finds its aircraft by its place among its siblings, so the order of the
 * children must match the order of the list. The add button therefore has to stay behind all
 * slots. Each button then follows the selection event to keep its highlight right.
 */
#include "match/outfitting/outfitting_slot_buttons.h"

#include "foundation/sequences/animation_execution_agent.h"

namespace VorunGames::Outfitting {
namespace {

using SlotButton = OutfittingSlotButtonController;
using SlotList = OutfittingSlotButtonsSpawner;

}  // namespace

void SlotButton::Describe(engine::TypeBuilder<SlotButton>& type) {
    type.Field("icon", &SlotButton::icon)
        .Field("vehicleName", &SlotButton::vehicleName)
        .Field("additionalVehicleName", &SlotButton::additionalVehicleName)
        .Method("View", &SlotButton::View);
}

void SlotButton::Init(const engine::Ref<Outfitting>& outfitting) {
    const auto listener = engine::Bind(this, &SlotButton::OnSelect);
    if (m_outfitting) {
        // Without this, a second Init would leave the button listening to the old collection, or
        // twice to the same one.
        m_outfitting->onSelection.RemoveListener(listener);
    }
    m_outfitting = outfitting;
    outfitting->onSelection.AddListener(listener);
    // The event tells only of later choices, so the present one is applied by hand.
    OnSelect(outfitting->selectionId);

    const Aircraft& aircraft = outfitting->at(Current());
    ShowNames(aircraft, *vehicleName, *additionalVehicleName);
    m_iconRequest.Show(aircraft, icon);
}

void SlotButton::OnSelect(int id) {
    const auto highlight = Find<ExecutionSequenceManagement::AnimationExecutionAgent>();
    // Switch toggles, so it is called only when the state is wrong; a repeated selection of the
    // same index changes nothing.
    if (highlight->active != (id == Current())) {
        highlight->Switch();
    }
}

void SlotList::Describe(engine::TypeBuilder<SlotList>& type) {
    type.Field("outfitting", &SlotList::outfitting)
        .Field("button", &SlotList::button)
        .Field("addButton", &SlotList::addButton);
}

void SlotList::OnCreated() {
    outfitting->onAdd.AddListener(engine::Bind(this, &SlotList::AddSlot));
    outfitting->onRemove.AddListener(engine::Bind(this, &SlotList::RemoveSlot));
    // Aircraft already in the list raise no add event.
    for (const engine::Ref<Aircraft>& aircraft : outfitting->collection) {
        AddSlot(aircraft);
    }
}

void SlotList::AddSlot(const engine::Ref<Aircraft>& aircraft) {
    const engine::Ref<engine::Node> slot = engine::Clone(*button, node());
    slot->SetName(aircraft->aircraft());
    // Must come before Init, which reads the sibling index. With two slots the add button has
    // index 2 and the clone 3; once the add button has moved to the end, the clone has index 2,
    // that of its aircraft.
    KeepAddButtonLast();
    slot->Find<SlotButton>()->Init(outfitting);
    m_buttons.Add(aircraft, slot);
}

void SlotList::RemoveSlot(const engine::Ref<Aircraft>& aircraft) {
    const engine::Ref<engine::Node> slot = m_buttons.at(aircraft);
    m_buttons.erase(aircraft);
    // It lasts until the end of the frame, and must not shift the indexes of the others meanwhile.
    slot->SetActive(false);
    // The collection has already dropped the entry when this event comes. Of the slots 0, 1 and 2,
    // detaching slot 1 moves the last one to index 1, where its aircraft now is.
    slot->SetParent(nullptr);
    engine::Destroy(slot);
    KeepAddButtonLast();
}

}  // namespace VorunGames::Outfitting
