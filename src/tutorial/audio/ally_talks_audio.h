/*
 * Turns events of the match, the collection and its members into spoken lines. Most handlers only
 * choose which clip list goes to Say, so a new event needs a list, a handler and a subscription.
 * Members that join and members that leave pass through one SetListening with opposite flags,
 * which keeps subscribing and unsubscribing in one place.
 */
#pragma once

#include "local/hull/hull.h"
#include "local/match/match.h"
#include "local/radar/radar.h"
#include "local/weapons/shooter.h"
#include "tutorial/audio/varied_voice.h"

/// The wingmen on the radio. One speaks at a time: a line that is due while another plays is dropped.
class AllyTalksAudio final : public VariedVoice {
public:
    engine::Ref<Match> match;
    engine::Ref<ObservableCollectionAgent> player;
    engine::Ref<ObservableCollection> collection;
    Clips start;
    Clips findTarget;
    Clips engageEnemy;
    Clips fire;
    Clips targetDestroyed;
    Clips enemyEngage;
    Clips underFire;
    Clips allyDestroyed;
    Clips success;
    Clips defeat;

    // Starts pitchSpread at 0.2, twice what the gun and hull voices in combat_sounds.h start with.
    AllyTalksAudio() : VariedVoice(0.2F) {}

    static void Describe(engine::TypeBuilder<AllyTalksAudio>& type);

private:
    void OnCreated() override;

    void OnAdd(const engine::Ref<ObservableCollectionAgent>& member) { SetListening(*member, true); }
    void OnRemove(const engine::Ref<ObservableCollectionAgent>& member) { SetListening(*member, false); }
    // One body serves both directions, so a handler added for `listening` true needs its
    // counterpart for false.
    void SetListening(const ObservableCollectionAgent& member, bool listening);

    void OnMatchStart() { Say(start); }
    void OnMatchComplete();
    void OnEnemyDestroyed() { Say(targetDestroyed); }
    void OnAllyDestroyed() { Say(allyDestroyed); }
    void OnAllyDamage(const Hull::Damage& damage);
    void OnAllyRadar(Radar::Status status);
    void OnAllyThreatened() { Say(enemyEngage); }
    void OnAllyTarget(const engine::Ref<engine::Node>& target);
    void OnAllyGun(Shooter::ShootingStatus status);
    void OnAllyLaunch() { Say(fire); }

    void Say(const Clips& lines) const;
};
