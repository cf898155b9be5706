#pragma once

#include "foundation/sequences/execution_group.h"

namespace VorunGames::ExecutionSequenceManagement {

class StackElement;

/// A stack of screens that are shown and hidden by their step lists. It serves one request at a time, and drops
/// those that come meanwhile. As a step it hides the top if that is shown, and else shows it.
class StackManager final : public engine::Asset, public engine::Step {
public:
    /// Hides the top, and lays `element` over it. Dropped when `element` is on the stack already.
    engine::Routine Overlap(engine::Ref<StackElement> element) { return Push(element, false); }

    /// The same, but the old top leaves the stack.
    engine::Routine Replace(engine::Ref<StackElement> element) { return Push(element, true); }

    /// Takes the top away, and shows the one beneath.
    engine::Routine Unload();

    /// These two change the stack at once, and run no list.
    void Preload(const engine::Ref<StackElement>& element) { m_stack.push_back(element); }
    void ForceUnload(const engine::Ref<StackElement>& element) { std::erase(m_stack, element); }

private:
    class Request;

    engine::Routine Process() override { return m_isDisplayed ? Deactivate() : Activate(); }
    engine::Routine Push(engine::Ref<StackElement> element, bool replace);
    engine::Routine Activate();
    engine::Routine Deactivate();
    engine::Routine Remove();
    engine::Ref<StackElement> Top();

    std::vector<engine::Ref<StackElement>> m_stack;
    bool m_isDisplayed = false;
    bool m_inProcessing = false;
};

}  // namespace VorunGames::ExecutionSequenceManagement
