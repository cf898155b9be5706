/*
 * Runs requests on the stack as routines that play step lists. Push and Unload hide the top first,
 * change the stack while nothing is shown, and then show whatever is on top by then. Activate,
 * Deactivate and Remove each look up the top anew, so they follow the changes made between them,
 * and they do nothing on an empty stack.
 */
#include "foundation/sequences/stack_manager.h"

#include "foundation/sequences/stack_element.h"

namespace VorunGames::ExecutionSequenceManagement {

using engine::Ref;
using engine::Routine;

namespace {

// The list is taken by value because it lives in the routine's frame; a reference could dangle
// while a step is waited for.
Routine RunInOrder(Steps steps) {
    for (const Ref<engine::Step>& step : steps) {
        co_yield step;
    }
}

Steps Joined(const Steps& before, const Steps& own, const Steps& after) {
    Steps steps = before;
    steps.insert(steps.end(), own.begin(), own.end());
    steps.insert(steps.end(), after.begin(), after.end());
    return steps;
}

}  // namespace

/// Holds the stack for as long as a request's routine exists, so that one that is cut off frees it too.
class StackManager::Request {
public:
    explicit Request(StackManager& manager) : m_manager(manager) { manager.m_inProcessing = true; }
    Request(const Request&) = delete;
    Request& operator=(const Request&) = delete;

    ~Request() {
        if (StackManager* manager = m_manager.get()) {
            manager->m_inProcessing = false;
        }
    }

private:
    Ref<StackManager> m_manager;
};

Routine StackManager::Unload() {
    if (m_inProcessing) {
        co_return;
    }
    // Taken only after the check, so that a dropped request does not clear the flag of the running
    // one.
    const Request request(*this);
    co_yield Deactivate();
    co_yield Remove();
    co_yield Activate();
}

Routine StackManager::Push(Ref<StackElement> element, bool replace) {
    if (m_inProcessing || std::find(m_stack.begin(), m_stack.end(), element) != m_stack.end()) {
        co_return;
    }
    const Request request(*this);
    co_yield Deactivate();
    if (replace) {
        co_yield Remove();
    }
    co_yield RunInOrder(element->beforeAddToStack);
    // Until here Top still gives the element beneath, even while beforeAddToStack runs.
    m_stack.push_back(element);
    co_yield Activate();
}

Routine StackManager::Activate() {
    if (const Ref<StackElement> top = Top()) {
        m_isDisplayed = true;
        const Steps steps = Joined(top->beforeShowElements, top->stackElements, top->afterShowElements);
        co_yield RunInOrder(steps);
    }
}

Routine StackManager::Deactivate() {
    if (const Ref<StackElement> top = Top()) {
        m_isDisplayed = false;
        // Elements A, B, C are hidden as C, B, A; the lists around them keep their order.
        const Steps reversed(top->stackElements.rbegin(), top->stackElements.rend());
        const Steps steps = Joined(top->beforeHideElements, reversed, top->afterHideElements);
        co_yield RunInOrder(steps);
    }
}

Routine StackManager::Remove() {
    if (const Ref<StackElement> top = Top()) {
        co_yield RunInOrder(top->afterRemoveFromStack);
        // Erased by value, not popped, since Preload may have put another element on top while the
        // list ran.
        ForceUnload(top);
    }
}

Ref<StackElement> StackManager::Top() {
    std::erase(m_stack, nullptr);
    return m_stack.empty() ? nullptr : m_stack.back();
}

}  // namespace VorunGames::ExecutionSequenceManagement
