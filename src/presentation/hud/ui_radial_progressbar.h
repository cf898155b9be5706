#pragma once

#include "engine/prelude.h"
#include "foundation/execution_order.h"

namespace VorunGames::UI {

/// Shows a value, as a share of `max`, by the fill of the picture on its node.
class UIRadialProgressbar final : public engine::Component {
public:
    float min = 0;
    float max = 1;

    static void Describe(engine::TypeBuilder<UIRadialProgressbar>& type);

    void SetValue(float value);

    void SetZero() { SetValue(0); }
    void SetOneFour() { SetValue(engine::Lerp(min, max, 0.25F)); }
    void SetHalf() { SetValue(engine::Lerp(min, max, 0.5F)); }
    void SetThreeFour() { SetValue(engine::Lerp(min, max, 0.75F)); }
    void SetMax() { SetValue(max); }
};

/// While it is enabled, mirrors the round gauge on its node and turns it with its fill, so that the arc keeps its
/// place and its two ends trade theirs.
class UIAimDistanceFillFlip final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIAimDistanceFillFlip>& type) {
        type.ExecutionOrder(Order::kAfterDefault);
    }

private:
    void OnCreated() override;
    void OnEnabled() override { node().SetLocalScale(m_initLocalScale * engine::Vec3(-1, 1, 1)); }
    void OnFrame() override;
    void OnDisabled() override;

    engine::Vec3 m_initLocalScale;
    engine::Quat m_initRotation;
};

}  // namespace VorunGames::UI
