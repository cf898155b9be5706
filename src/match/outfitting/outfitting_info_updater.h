#pragma once

#include <optional>

#include "foundation/sequences/execution_group.h"
#include "foundation/sequences/stack_element.h"
#include "match/outfitting/outfitting.h"

namespace VorunGames::Outfitting {

class IViewHandler {
public:
    virtual ~IViewHandler() = default;

    /// The aircraft at that index of the collection is now on display.
    virtual void OnViewUpdate(int id) = 0;
};

/// Changes the aircraft on display, one change at a time, and tells the view handlers on its node and below.
class OutfittingInfoUpdater final : public engine::Component {
public:
    engine::Ref<ExecutionSequenceManagement::StackElement> oufittingScreen;
    engine::Ref<Outfitting> outfitting;
    engine::Ref<ExecutionSequenceManagement::ExecutionGroup> group;  ///< Runs before each change, and again after it.
    engine::Ref<engine::Step> vehicleSlotUpdater;                    ///< Runs in between.

    static void Describe(engine::TypeBuilder<OutfittingInfoUpdater>& type);

    /// Closes the screen, once the chosen aircraft is back on display.
    void Complete();

private:
    void OnCreated() override;
    void OnStarted() override { OnView(outfitting->selectionId); }
    void OnView(int id);
    engine::Routine ChangeView(int id);
    engine::Routine Revert();

    std::vector<engine::Ref<IViewHandler>> m_viewHandlers;
    std::optional<int> m_view;
    bool m_inProcess = false;
};

}  // namespace VorunGames::Outfitting
