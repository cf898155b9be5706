/*
 * Turns events of the hub's aircraft into one-shot sounds. The template is given a provider
 * interface and the member function that returns the event; it listens when an aircraft is set and
 * stops when the hub lets it go. A subclass mostly just picks the event.
 */
#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "aircraft/damage/damage_providers.h"
#include "aircraft/flight/flight_providers.h"
#include "presentation/audio/play_audio.h"

namespace VorunGames::Audio {

/// Has the nearest player sound a one-shot at one event of the hub's aircraft.
template <class Provider, Utils::VorunEvent<float>& (Provider::*Event)()>
class AbstractControlTargetCue : public Controls::AbstractControlTargetHandler {
protected:
    void OnCreated() override {
        // Found before the base is set up, so that a target handed over during that call already
        // has a player to sound.
        m_audioPlay = FindInParents<IPlayAudio>();
        AbstractControlTargetHandler::OnCreated();
    }

    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override {
        m_provider = target->FindInChildren<Provider>();
        // `Event` points to a member function, so for AfterburnerAudio this listens to
        // m_provider->onActivate().
        std::invoke(Event, *m_provider).AddListener(engine::Bind(this, &AbstractControlTargetCue::Play));
    }

    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override {
        // The provider is empty until the first aircraft is set, and then there is no listener to
        // remove.
        if (m_provider) {
            std::invoke(Event, *m_provider).RemoveListener(engine::Bind(this, &AbstractControlTargetCue::Play));
        }
    }

    // The float that the events carry is not used. A cue that finds the player not ready is
    // dropped, not kept for later.
    void Play() { m_audioPlay->PlayIfReady(true); }

    engine::Ref<Provider> m_provider;

private:
    engine::Ref<IPlayAudio> m_audioPlay;
};

/// Also sounds when the hub takes an aircraft whose afterburner is already lit.
class AfterburnerAudio final
    : public AbstractControlTargetCue<Flight::IAfterburnerProvider, &Flight::IAfterburnerProvider::onActivate> {
private:
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override {
        // Has to run first, as it sets the `m_provider` that is asked next.
        AbstractControlTargetCue::OnControlTargetSet(target);
        if (m_provider->IsActive()) {
            Play();
        }
    }
};

class AfterburnerReadyAudioController final
    : public AbstractControlTargetCue<Flight::IAfterburnerProvider, &Flight::IAfterburnerProvider::onCooldownComplete> {
};

class GunRechargedAudioController final
    : public AbstractControlTargetCue<DamageModel::IShootingProvider,
                                      &DamageModel::IShootingProvider::onRechargingComplete> {};

}  // namespace VorunGames::Audio
