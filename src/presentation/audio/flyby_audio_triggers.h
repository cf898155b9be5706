#pragma once

#include "aircraft/flight/flight_providers.h"
#include "foundation/events/trigger_enter.h"
#include "presentation/audio/play_audio.h"

namespace VorunGames::Audio {

/// Has the player on or below it sound one kind of pass, when something enters its aircraft's fly-by trigger.
class AbstractFlybyAudioTrigger : public Utils::AbstractTriggerEnterHandler {
public:
    static constexpr float SUPERSONIC_THRESHOLD = 300;

    void OnDefaults() override;

protected:
    /// `speed` is this aircraft's, forward; `angle` lies between the two headings.
    virtual bool Matches(float speed, float angle) const = 0;

private:
    void OnTriggerEnter(const engine::Ref<engine::Collider>& other) override;

    engine::Ref<IPlayAudio> m_playAudio;
    engine::Ref<Flight::IVelocityProvider> m_velocityProvider;
};

class AbstractSubsonicFlybyAudioTrigger : public AbstractFlybyAudioTrigger {
public:
    float angleThroshold = 45;

    static void Describe(engine::TypeBuilder<AbstractSubsonicFlybyAudioTrigger>& type);
};

/// Both fly the same way.
class AheadSubsonicFlybyAudioTrigger final : public AbstractSubsonicFlybyAudioTrigger {
    bool Matches(float speed, float angle) const override {
        return speed < SUPERSONIC_THRESHOLD && angle < angleThroshold;
    }
};

/// They cross, or meet head on.
class InfrontSubsonicFlybyAudioTrigger final : public AbstractSubsonicFlybyAudioTrigger {
    bool Matches(float speed, float angle) const override {
        return speed < SUPERSONIC_THRESHOLD && angle > angleThroshold;
    }
};

class SupersonicFlybyAudioTrigger final : public AbstractFlybyAudioTrigger {
    bool Matches(float speed, float /*angle*/) const override { return speed > SUPERSONIC_THRESHOLD; }
};

}  // namespace VorunGames::Audio
