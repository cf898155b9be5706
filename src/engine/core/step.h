#pragma once

#include "engine/core/routine.h"

namespace engine {

/// Makes a component or an asset something that a routine can yield and an authored list can run.
///
/// A run that ends drops its routine, so the next starts afresh. A run that is abandoned keeps it, and whoever
/// advances the step next resumes it.
class Step {
public:
    virtual ~Step() = default;

    /// Runs to the next wait, which it hands over as `current`; false when the run has ended instead.
    virtual bool Advance(Wait& current);

    /// Forgets the present run. Safe from inside that run.
    void ResetProcess() { m_process = {}; }

protected:
    /// The routine of one run. A step whose work needs no wait ends it with a bare co_return.
    virtual Routine Process() = 0;

private:
    Routine m_process;
};

}  // namespace engine
