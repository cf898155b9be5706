#pragma once

#include "engine/prelude.h"

/// Something that is ready, then active for a while, then recharging, and then ready again. Refusals are only logged.
class RechargableActivation final : public engine::Component {
public:
    float activation = 3;
    float recharging = 5;
    bool IsActive = false;
    bool IsRecharging = false;

    static void Describe(engine::TypeBuilder<RechargableActivation>& type);

    bool IsReady() const { return !IsActive && !IsRecharging; }
    float RechargingRemain() const;

    void Activate();

    /// Skips to the recharge.
    void Deactivate();

    void OnDefaults();

private:
    void OnDisabled() override { Deactivate(); }

    engine::Routine Activation();
    engine::Routine Recharging();

    float m_startRechargingTime = 0;
};
