#pragma once

#include "foundation/registry/ordered_map.h"
#include "match/outfitting/aircraft_display.h"
#include "match/outfitting/outfitting.h"

namespace VorunGames::Outfitting {

/// The button of the aircraft whose index is its own among its siblings. The switch on its node marks it as chosen.
class OutfittingSlotButtonController final : public engine::Component {
public:
    engine::Ref<engine::Picture> icon;
    engine::Ref<engine::Text> vehicleName;
    engine::Ref<engine::Text> additionalVehicleName;

    static void Describe(engine::TypeBuilder<OutfittingSlotButtonController>& type);

    int Current() const { return node().siblingIndex(); }

    void Init(const engine::Ref<Outfitting>& outfitting);
    void View() { m_outfitting->View(Current()); }

private:
    void OnSelect(int id);

    engine::Ref<Outfitting> m_outfitting;
    IconRequest m_iconRequest;
};

/// Keeps one slot button under its node for each aircraft of the collection, and the add button after them.
class OutfittingSlotButtonsSpawner final : public engine::Component {
public:
    engine::Ref<Outfitting> outfitting;
    engine::Ref<engine::Node> button;
    engine::Ref<engine::Node> addButton;

    static void Describe(engine::TypeBuilder<OutfittingSlotButtonsSpawner>& type);

private:
    void OnCreated() override;
    void AddSlot(const engine::Ref<Aircraft>& aircraft);
    void RemoveSlot(const engine::Ref<Aircraft>& aircraft);
    void KeepAddButtonLast() const { addButton->SetSiblingIndex(node().childCount()); }

    Utils::OrderedMap<engine::Ref<Aircraft>, engine::Ref<engine::Node>> m_buttons;
};

}  // namespace VorunGames::Outfitting
