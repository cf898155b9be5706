#pragma once

#include "engine/prelude.h"
#include "foundation/execution_order.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Noise {

/// How hard an aircraft is being buffeted.
class INoiseProvider {
public:
    virtual ~INoiseProvider() = default;
    virtual void AddNoise(float value) = 0;

    /// This frame's sum. Read it in a late-frame hook of an execution order below 1.
    virtual float Current() const = 0;
};

/// Sums what the emitters at and below it add in one frame.
class NoiseAggregator final : public engine::Component, public Pool::IPoolElement, public INoiseProvider {
public:
    static void Describe(engine::TypeBuilder<NoiseAggregator>& type) { type.ExecutionOrder(Order::kAfterDefault); }

    void AddNoise(float value) override { m_current += enabled() ? value : 0; }
    float Current() const override { return m_current; }
    void OnDefaults() override { m_current = 0; }

private:
    void OnLateFrame() override { m_current = 0; }
    void OnDisabled() override { m_current = 0; }

    float m_current = 0;
};

}  // namespace VorunGames::Noise
