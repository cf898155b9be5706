#pragma once

#include "match/outfitting/outfitting_info_updater.h"

/// Lets bindings deal with the outfitting collection by aircraft names, which is how the vehicle slots know them.
/// When it is created, ahead of the screens, it has the collection choose the stored aircraft.
class OutfittingRelay final : public engine::Component, public VorunGames::Outfitting::IViewHandler {
public:
    engine::Ref<VorunGames::Outfitting::Outfitting> outfitting;
    engine::Signal<std::string> onSelect;
    engine::Signal<std::string> onView;  ///< Only below an OutfittingInfoUpdater.

    static void Describe(engine::TypeBuilder<OutfittingRelay>& type);

    /// Views and selects that aircraft, unless it is the chosen one already.
    void Choose(const std::string& vehicle);
    /// For when the screen opens: a view that was asked for during another change has been dropped.
    void ViewChosen() { outfitting->View(outfitting->selectionId); }

    void OnViewUpdate(int id) override { onView.Invoke(outfitting->at(id).aircraft()); }

private:
    void OnCreated() override;
    void OnSelection(int id) { onSelect.Invoke(outfitting->at(id).aircraft()); }
    int IndexOf(const std::string& vehicle) const;
};
