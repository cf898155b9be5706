/*
 * Adds up processor time by pass: Begin takes the first reading, and each Mark charges the time
 * since the last one and starts the next span.
 */
#include "engine/render/gl/pass_clock.h"

#include <ctime>

#include <GLES3/gl3.h>

namespace engine::gl {
namespace {

double ProcessMilliseconds() {
    timespec time{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &time);
    return static_cast<double>(time.tv_sec) * 1e3 + static_cast<double>(time.tv_nsec) / 1e6;
}

}  // namespace

void PassClock::Begin() {
    if (on) {
        glFinish();
        m_last = ProcessMilliseconds();
    }
}

void PassClock::Mark(const char* pass) {
    if (!on) {
        return;
    }
    glFinish();
    const double now = ProcessMilliseconds();
    const auto [entry, isNew] = m_milliseconds.try_emplace(pass, 0);
    // A pass marked again, such as "overlay", adds to its earlier sum.
    entry->second += now - m_last;
    m_last = now;
}

}  // namespace engine::gl
