/*
 * Averages over a period of at least tickTime, so the text changes once per period and not on each
 * frame.
 */
#include "foundation/setup/fps.h"

#include "engine/ui/text.h"

namespace VorunGames::Utils {

void FPS::Describe(engine::TypeBuilder<FPS>& type) {
    type.Field("tickTime", &FPS::tickTime).Field("format", &FPS::format);
}

void FPS::OnFrame() {
    ++m_tickFrameCount;
    m_tickTime += engine::Clock::Delta();
    if (static_cast<float>(m_tickTime) >= tickTime) {
        // Reads and resets both sums at once; 50 frames in 1 second give 0.02, shown as 50 and
        // 20.00 ms.
        const double frameTime = std::exchange(m_tickTime, 0) / std::exchange(m_tickFrameCount, 0);
        Find<engine::Text>()->SetText(format, {1 / frameTime, frameTime * 1000});
    }
}

}  // namespace VorunGames::Utils
