/*
 * Runs each change of the displayed aircraft as a routine, so that handlers update between two
 * runs of the same group. A view event starts the routine only if its index differs from the last
 * one shown and no change is running. Closing the screen goes through the same path: if another
 * aircraft than the chosen one is on display, the chosen one is viewed first and the screen
 * completes after that change.
 */
#include "match/outfitting/outfitting_info_updater.h"

namespace VorunGames::Outfitting {

void OutfittingInfoUpdater::Describe(engine::TypeBuilder<OutfittingInfoUpdater>& type) {
    type.Field("oufittingScreen", &OutfittingInfoUpdater::oufittingScreen)
        .Field("outfitting", &OutfittingInfoUpdater::outfitting)
        .Field("group", &OutfittingInfoUpdater::group)
        .Field("vehicleSlotUpdater", &OutfittingInfoUpdater::vehicleSlotUpdater)
        .Method("Complete", &OutfittingInfoUpdater::Complete);
}

void OutfittingInfoUpdater::Complete() {
    if (outfitting->selectionId == outfitting->viewId) {
        oufittingScreen->Complete();
    } else {
        StartRoutine(Revert());
    }
}

void OutfittingInfoUpdater::OnCreated() {
    outfitting->onView.AddListener(engine::Bind(this, &OutfittingInfoUpdater::OnView));
    // Gathered once, so a handler added below this node later is not told of changes.
    m_viewHandlers = node().FindAllInChildren<IViewHandler>();
}

void OutfittingInfoUpdater::OnView(int id) {
    // The view is empty until the first change, and an empty optional differs from every index, so
    // the call at the start gets through even for index 0.
    if (id != m_view && !m_inProcess) {
        StartRoutine(ChangeView(id));
    }
}

engine::Routine OutfittingInfoUpdater::ChangeView(int id) {
    m_inProcess = true;
    co_yield group;
    // Set only after the first run of the group, together with the calls to the handlers.
    m_view = id;
    for (const engine::Ref<IViewHandler>& handler : m_viewHandlers) {
        // A handler that fails must not leave the screen hidden and locked for good.
        engine::Guarded([&] { handler->OnViewUpdate(id); });
    }
    // Yielded after the handlers, so the second run of the group waits for this step and one more
    // frame.
    co_yield vehicleSlotUpdater;
    co_yield engine::NextFrame();
    co_yield group;
    m_inProcess = false;
}

engine::Routine OutfittingInfoUpdater::Revert() {
    outfitting->View(outfitting->selectionId);
    while (m_inProcess) {
        co_yield engine::NextFrame();
    }
    oufittingScreen->Complete();
}

}  // namespace VorunGames::Outfitting
