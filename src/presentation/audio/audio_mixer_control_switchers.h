/*
 * Moves an audio mixer between two named snapshots as the hub above gains and loses an aircraft.
 * The template holds the switching and takes its base class as a parameter, so the same logic
 * serves an asset handler and a plain component. Each subclass tells through Mixer() which mixer
 * is meant. The hub's events and MatchHub() both end in TransitionTo(), which does nothing while
 * there is no mixer.
 */
#pragma once

#include "aircraft/controls/controls_trigger.h"
#include "engine/audio/audio_mixer.h"
#include "foundation/assets/abstract_loaded_assets_handler.h"

namespace VorunGames::Audio {

/// Keeps a mixer in one snapshot while the hub above holds an aircraft, and in another while it does not.
template <class Base>
class AbstractMixerControlSwitcher : public Base {
public:
    // The mixer is asked for its snapshots by name, so both names have to match ones that it has.
    std::string controlled = "Controlled";
    std::string notControlled = "Not Controlled";
    float transitionTime = 0;

    static void Describe(engine::TypeBuilder<AbstractMixerControlSwitcher>& type) {
        type.Field("controlled", &AbstractMixerControlSwitcher::controlled)
            .Field("notControlled", &AbstractMixerControlSwitcher::notControlled)
            .Field("transitionTime", &AbstractMixerControlSwitcher::transitionTime);
    }

    void OnCreated() override {
        m_controlTargetProvider = this->template FindInParents<Controls::IControlTargetProvider>();
        m_controlTargetProvider->onControlTargetSet().AddListener(
            engine::Bind(this, &AbstractMixerControlSwitcher::OnControlTargetSet));
        m_controlTargetProvider->onControlTargetBreak().AddListener(
            engine::Bind(this, &AbstractMixerControlSwitcher::OnControlTargetBreak));
        // Covers a hub that already holds an aircraft, of which the events would tell nothing
        // until the next change.
        MatchHub();
    }

protected:
    /// Empty while there is none to switch.
    virtual engine::Ref<engine::AudioMixer> Mixer() const = 0;

    // Goes by the hub's present state and not by an event, so it may be called at any time once
    // OnCreated() has found the provider.
    void MatchHub() { TransitionTo(m_controlTargetProvider->Current() ? controlled : notControlled); }

private:
    void OnControlTargetSet() { TransitionTo(controlled); }
    void OnControlTargetBreak() { TransitionTo(notControlled); }

    void TransitionTo(const std::string& snapshot) {
        // An empty mixer is no error: the hub can change before the asset has arrived, and
        // UseAssets() catches up later.
        if (const engine::Ref<engine::AudioMixer> mixer = Mixer()) {
            mixer->TransitionTo(snapshot, transitionTime);
        }
    }

    engine::Ref<Controls::IControlTargetProvider> m_controlTargetProvider;
};

/// Switches the first loaded asset, from the moment it arrives.
class AudioMixerControlSwitcher final
    : public AbstractMixerControlSwitcher<AssetsManagement::AbstractLoadedAssetsHandler> {
private:
    bool AssetsInUsing() const override { return false; }
    // The mixer has missed all transitions asked for before it arrived. If the hub took an
    // aircraft meanwhile, this sends it to `controlled`.
    void UseAssets() override { MatchHub(); }
    engine::Ref<engine::AudioMixer> Mixer() const override { return FirstAsset<engine::AudioMixer>(); }
};

/// Switches a mixer that content names.
class AudioMixerControlSwitcher1 final : public AbstractMixerControlSwitcher<engine::Component> {
public:
    engine::Ref<engine::AudioMixer> audioMixer;

    static void Describe(engine::TypeBuilder<AudioMixerControlSwitcher1>& type) {
        // Adds the fields that the template describes to the one declared here.
        type.Field("audioMixer", &AudioMixerControlSwitcher1::audioMixer).Base<AbstractMixerControlSwitcher>();
    }

private:
    engine::Ref<engine::AudioMixer> Mixer() const override { return audioMixer; }
};

}  // namespace VorunGames::Audio
