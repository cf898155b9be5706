/*
 * Puts an element on a stack as a step of a sequence and takes it off again, either in the same
 * run or in a later one. m_isLoaded tells the two apart: a run that finds it false adds the
 * element, and one that finds it true goes straight to Unload.
 */
#include "foundation/sequences/stack_element.h"

namespace VorunGames::ExecutionSequenceManagement {

using State = ExecutionGroup::ExecutionState;

void StackElement::Describe(engine::TypeBuilder<StackElement>& type) {
    type.Field("stackManager", &StackElement::stackManager)
        .Field("beforeAddToStack", &StackElement::beforeAddToStack)
        .Field("beforeShowElements", &StackElement::beforeShowElements)
        .Field("beforeHideElements", &StackElement::beforeHideElements)
        .Field("stackElements", &StackElement::stackElements)
        .Field("afterShowElements", &StackElement::afterShowElements)
        .Field("afterHideElements", &StackElement::afterHideElements)
        .Field("afterRemoveFromStack", &StackElement::afterRemoveFromStack)
        .Field("preloaded", &StackElement::preloaded)
        .Field("completable", &StackElement::completable)
        .Method("Play", &StackElement::Play)
        .Method("Overlap", &StackElement::Overlap)
        .Method("Replace", &StackElement::Replace)
        .Method("Complete", &StackElement::Complete);
}

void StackElement::OnCreated() {
    if (preloaded) {
        // Counts as loaded from the start, so the first run takes the element off.
        m_isLoaded = true;
        stackManager->Preload(this);
    }
}

void StackElement::OnDestroyed() {
    if (m_isLoaded) {
        stackManager->ForceUnload(this);
    }
}

engine::Routine StackElement::Process() {
    // Of three completable elements, the first overlaps, the second and third replace, and only
    // the third unloads once it is completed.
    if (!m_isLoaded) {
        // A request kept in a variable would outlive a runner that is stopped, and go on holding the stack.
        if (m_state == State::single || m_state == State::first) {
            co_yield stackManager->Overlap(this);
        } else {
            co_yield stackManager->Replace(this);
        }
        m_isLoaded = true;
        // Stays on the stack after the step has ended; the next run removes it.
        if (!completable) {
            co_return;
        }
        // Cleared only once the element is on the stack, so a Complete given earlier does not
        // count.
        m_completed = false;
        while (!m_completed) {
            co_yield engine::NextFrame();
        }
        // The element is left in place, because the next one in the list comes in by Replace.
        if (m_state == State::first || m_state == State::intermidiate) {
            co_return;
        }
    }
    co_yield stackManager->Unload();
    m_isLoaded = false;
}

}  // namespace VorunGames::ExecutionSequenceManagement
