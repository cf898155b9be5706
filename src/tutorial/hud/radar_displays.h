#pragma once

#include "engine/animation/clip_player.h"
#include "engine/audio/audio_source.h"
#include "local/radar/radar.h"
#include "tutorial/hud/indicator.h"

/// The lock box. It lies over the radar's target from the start of a lock, and sounds its tones.
class UIRadarIndicatorController final : public Indicator {
public:
    static constexpr std::string_view BLEND = "Blend";
    static constexpr std::string_view LOCKING = "Locking";
    static constexpr std::string_view LOCKED = "Locked";
    static constexpr std::string_view STANDBY = "Standby";

    engine::Ref<Radar> radar;
    engine::Ref<engine::Text> locking;
    engine::Ref<engine::Text> distance;
    engine::Ref<engine::LocalizedText> vehicle;
    engine::Ref<engine::AudioClip> lockingClip;
    engine::Ref<engine::AudioClip> trackingClip;
    engine::Color ally;
    engine::Color enemy;

    static void Describe(engine::TypeBuilder<UIRadarIndicatorController>& type);

private:
    void OnStarted() override;
    void OnLateFrame() override;
    void OnDisabled() override { Follow(nullptr); }
    void OnStatus(Radar::Status status);
    void BeginLock(engine::Node& target);
    /// Begins afresh over that target, or over none.
    void Follow(const engine::Ref<engine::Node>& target);
    engine::Routine CloseIn();
};

/// Warns, by the animator and the source beside it, of radars and missiles that are locked on the player.
class UIRadarThreat final : public Indicator {
public:
    static constexpr std::string_view RADAR = "Radar";
    static constexpr std::string_view LAUNCH = "Launch";

    engine::Ref<Radar> radar;
    engine::Ref<engine::AudioClip> radarClip;
    engine::Ref<engine::AudioClip> missileClip;

    static void Describe(engine::TypeBuilder<UIRadarThreat>& type);

private:
    void OnFrame() override;
    void OnDisabled() override { Warn(false, false); }
    void Warn(bool tracked, bool missile);
};

/// Swaps the symbols for finding the way with those for fighting.
class UITargetTrackingManager final : public engine::Component {
public:
    engine::Ref<Radar> radar;
    engine::Ref<engine::AnimationClip> show;
    engine::Ref<engine::AnimationClip> hide;
    engine::Ref<engine::ClipPlayer> navigation;  ///< Shown without a target.
    engine::Ref<engine::ClipPlayer> aiming;      ///< Shown while the radar is locking or locked.
    engine::Ref<engine::ClipPlayer> direction;   ///< Like `velocity`, shown while it is not.
    engine::Ref<engine::ClipPlayer> velocity;
    engine::Ref<engine::Node> stats;  ///< The containers below it turn with their anchors while there is no target.

    static void Describe(engine::TypeBuilder<UITargetTrackingManager>& type);

private:
    void OnCreated() override;
    void OnStarted() override;
    void OnLateFrame() override;
    void OnStatus(Radar::Status status);
    void Switch(engine::ClipPlayer& group, bool shown) const;

    bool m_haveTarget = false;
    bool m_isAiming = false;
};

/// Makes its element as large as the radar's cone is in the main camera's view.
class UIRadarCameraFieldOfViewScaller final : public engine::Component {
public:
    engine::Ref<Radar> radar;

    static void Describe(engine::TypeBuilder<UIRadarCameraFieldOfViewScaller>& type);

private:
    void OnLateFrame() override;
};
