#pragma once

#include "local/reflexes/reflex.h"

/// Slows down to turn, and lights the afterburner to close on a distant target that is dead ahead.
class AutoThrottle final : public Reflex {
public:
    enum class Mode { maneurable, fullSpeed, afterburner };

    float maneuverableThreshold = 0;  ///< Degrees off the nose beyond which it slows down.
    float afterburnerThreshold = 0;   ///< Degrees within which it uses the afterburner.
    Mode mode = Mode::fullSpeed;

    static void Describe(engine::TypeBuilder<AutoThrottle>& type);

private:
    void OnEnabled() override;
    void OnFrame() override;

    Mode ModeForTarget() const;
    void ReactWithThrottle();
    void ConsiderAfterburner();

    bool m_afterburnerPending = false;
};
