#pragma once

#include <map>
#include <string>

namespace engine::gl {

/// What each pass of the picture costs the whole process, the rasteriser's threads included. It waits for the graphics
/// card at every mark, which the passes would otherwise overlap with the game, so it is for benchmarks and off by
/// default.
class PassClock {
public:
    bool on = false;

    /// Starts the count of the next mark.
    void Begin();

    /// Charges what the process spent since the last mark to `pass`.
    void Mark(const char* pass);

    /// Milliseconds by pass, since the last Clear.
    const std::map<std::string, double, std::less<>>& milliseconds() const { return m_milliseconds; }
    void Clear() { m_milliseconds.clear(); }

private:
    double m_last = 0;
    std::map<std::string, double, std::less<>> m_milliseconds;
};

}  // namespace engine::gl
