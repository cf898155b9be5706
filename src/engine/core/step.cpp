#include "engine/core/step.h"

namespace engine {

bool Step::Advance(Wait& current) {
    if (!m_process) {
        m_process = Process();
    }
    // The run may be replaced while it runs, and must then leave its successor alone.
    const Routine run = m_process;
    const auto forget = [&] {
        if (m_process == run) {
            ResetProcess();
        }
    };
    try {
        if (run.Advance(current)) {
            return true;
        }
    } catch (...) {
        forget();
        throw;
    }
    forget();
    return false;
}

}  // namespace engine
