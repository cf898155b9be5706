#pragma once

#include <limits>

#include "aircraft/flight/flight_providers.h"
#include "aircraft/navigation/navigation_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Navigation {

/// A sensor that measures one number each frame, and tells when that crosses a threshold.
class AbstractThresholdTrigger : public engine::Component, public Pool::IPoolElement {
public:
    float threshold = 0;

    static void Describe(engine::TypeBuilder<AbstractThresholdTrigger>& type);

protected:
    static constexpr float kUnmeasured = std::numeric_limits<float>::max();

    /// A value exactly at the threshold changes nothing.
    void Measure(float value);
    void SetBelow(bool below);

    Utils::VorunEvent<bool> m_onChange;
    float m_value = 0;
    bool m_below = false;
};

class AbstractDistanceTrigger : public AbstractThresholdTrigger, public IDistanceProvider {
public:
    Utils::VorunEvent<bool>& onDistance() override { return m_onChange; }
    float Distance() const override { return m_value; }
    bool Current() const override { return m_below; }

    void OnDefaults() override;
};

/// How far the destination is.
class DestinationDistanceTrigger final : public AbstractDistanceTrigger {
public:
    void OnLifecycleBegin() override { m_destinationProvider = FindInParents<IDestinationProvider>(); }

private:
    void OnFrame() override { Measure(glm::distance(node().position(), m_destinationProvider->Destination())); }

    engine::Ref<IDestinationProvider> m_destinationProvider;
};

/// How far the target is. No target is out of range.
class TargetDistanceTrigger final : public AbstractDistanceTrigger {
public:
    void OnLifecycleBegin() override;
    void OnDefaults() override;
    void OnLifecycleComplete() override;

private:
    void OnFrame() override;
    void OnTarget(const engine::Ref<engine::Node>& target);

    engine::Ref<ITargetProvider> m_targetProvider;
};

/// How far off the nose the destination is, in degrees.
class AligningTrigger final : public AbstractThresholdTrigger, public IAligningProvider {
public:
    Utils::VorunEvent<bool>& onAlign() override { return m_onChange; }
    float Angle() const override { return m_value; }
    bool Current() const override { return m_below; }

    void OnLifecycleBegin() override { m_destinationProvider = FindInParents<IDestinationProvider>(); }
    void OnDefaults() override { m_value = kUnmeasured; }

private:
    void OnFrame() override;

    engine::Ref<IDestinationProvider> m_destinationProvider;
};

}  // namespace VorunGames::Navigation
