#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"

namespace VorunGames::Outfitting {

/// A list with one entry that is chosen and one that is being looked at. Neither index is checked or stored.
template <class T>
class OutfittingCollection : public engine::Asset {
public:
    std::vector<engine::Ref<T>> collection;
    int selectionId = 0;
    int viewId = 0;

    Utils::VorunEvent<int> onSelection;
    Utils::VorunEvent<int> onView;

    static void Describe(engine::TypeBuilder<OutfittingCollection>& type) {
        type.Field("collection", &OutfittingCollection::collection)
            .Field("selectionId", &OutfittingCollection::selectionId)
            .Field("viewId", &OutfittingCollection::viewId)
            .Method("View", &OutfittingCollection::View)
            .Method("Select", &OutfittingCollection::Select)
            .Method("SelectViewable", &OutfittingCollection::SelectViewable);
    }

    /// Throws for an index outside the list.
    T& at(int index) const { return *collection.at(static_cast<std::size_t>(index)); }

    void View(int index) {
        viewId = index;
        onView.Invoke(index);
    }

    void Select(int index) {
        selectionId = index;
        onSelection.Invoke(index);
    }

    void SelectViewable() { Select(viewId); }
};

}  // namespace VorunGames::Outfitting
