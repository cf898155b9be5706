/*
 * Counts the holders of a coroutine frame and destroys it with the last; Advance resumes it for
 * one turn and passes on its yield or exception.
 */
#include "engine/core/routine.h"

#include "engine/core/error.h"

namespace engine {

using Handle = std::coroutine_handle<Routine::promise_type>;

// The count starts at 1 for the Routine from get_return_object, so copies add to it and moves do
// not.
Routine::Routine(const Routine& other) : m_promise(other.m_promise) {
    if (m_promise != nullptr) {
        ++m_promise->m_holders;
    }
}

Routine::~Routine() {
    if (m_promise != nullptr && --m_promise->m_holders == 0) {
        Handle::from_promise(*m_promise).destroy();
    }
}

bool Routine::Advance(Wait& yielded) const {
    // The routine may drop every other handle to itself, this one included.
    const Routine held = *this;
    if (!held) {
        return false;
    }
    promise_type& promise = *held.m_promise;
    const Handle handle = Handle::from_promise(promise);
    if (promise.m_running) {
        Fail("A routine was advanced from inside itself.");
    }
    // Id 0 means the routine never had an owner, which must not read as an owner that is gone.
    const bool ownerIsGone = promise.m_owner.instanceId() != 0 && !promise.m_owner;
    if (handle.done() || ownerIsGone) {
        return false;
    }
    promise.m_running = true;
    handle.resume();
    // Reached even when the body throws, because unhandled_exception stores the exception for the
    // rethrow below.
    promise.m_running = false;
    if (promise.m_thrown) {
        std::rethrow_exception(std::exchange(promise.m_thrown, nullptr));
    }
    yielded = std::exchange(promise.m_yielded, {});
    return !handle.done();
}

}  // namespace engine
