#pragma once

#include "engine/prelude.h"

namespace VorunGames::Utils {

/// Shows the average frame rate and frame time in the text on its node.
class FPS final : public engine::Component {
public:
    float tickTime = 1;
    std::string format = "FPS: {0:F0} ({1:F2}ms)";

    static void Describe(engine::TypeBuilder<FPS>& type);

private:
    void OnFrame() override;

    int m_tickFrameCount = 0;
    double m_tickTime = 0;
};

}  // namespace VorunGames::Utils
