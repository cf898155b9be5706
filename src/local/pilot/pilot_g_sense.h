#pragma once

#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"

/// The load on the pilot. Above `normal` an overload builds up, and while that is 1 or more the pilot is unconscious.
class PilotGSense final : public engine::Component {
public:
    float normal = 0;
    float max = 0;      ///< The load at which the overload grows by 1 a second.
    float stamina = 0;  ///< The seconds that takes just above `normal`.
    float g = 0;
    float overLoad = 0;
    bool ignoreLostConscience = false;      ///< Consciousness is then neither lost nor regained.
    engine::Signal<bool> onLostConscience;  ///< With false when it is lost, with true when it is regained.
    bool inConscience = false;

    static void Describe(engine::TypeBuilder<PilotGSense>& type);

private:
    void CheckContent() override;
    void OnCreated() override;
    void OnEnabled() override;
    void OnLateFrame() override;

    void OnHit() { overLoad += engine::Clamp01(1 - overLoad) * 0.05F; }

    engine::Ref<engine::Rigidbody> m_rigidbody;
};
