/*
 * Gives the player's team a voice: events of the match and of the other aircraft each lead to a
 * random line from a matching list. SetListening connects or disconnects the handlers of one
 * aircraft, and its team decides which ones. The lines share one source and are not queued, so
 * whatever comes while a line plays goes unsaid.
 */
#include "tutorial/audio/ally_talks_audio.h"

#include "local/weapons/launcher.h"

using engine::Bind;
using Self = AllyTalksAudio;

void AllyTalksAudio::Describe(engine::TypeBuilder<Self>& type) {
    type.Base<VariedVoice>()
        .Field("match", &Self::match)
        .Field("player", &Self::player)
        .Field("collection", &Self::collection)
        .Field("start", &Self::start)
        .Field("findTarget", &Self::findTarget)
        .Field("engageEnemy", &Self::engageEnemy)
        .Field("fire", &Self::fire)
        .Field("targetDestroyed", &Self::targetDestroyed)
        .Field("enemyEngage", &Self::enemyEngage)
        .Field("underFire", &Self::underFire)
        .Field("allyDestroyed", &Self::allyDestroyed)
        .Field("success", &Self::success)
        .Field("defeat", &Self::defeat);
}

void AllyTalksAudio::OnCreated() {
    VariedVoice::OnCreated();
    match->onMatchStart.AddListener(Bind(this, &Self::OnMatchStart));
    match->onMatchComplete.AddListener(Bind(this, &Self::OnMatchComplete));
    collection->Follow(Bind(this, &Self::OnAdd), Bind(this, &Self::OnRemove));
}

void AllyTalksAudio::SetListening(const ObservableCollectionAgent& member, bool listening) {
    // The player's own aircraft gives no lines.
    if (member.RuntimeId() == player->RuntimeId()) {
        return;
    }
    // One list of signals serves both joining and leaving, so what is added is also what is
    // removed. Removal depends on Bind giving an equal listener for the same object and handler.
    const auto set = [&](auto& signal, auto handler) {
        listening ? signal.AddListener(Bind(this, handler)) : signal.RemoveListener(Bind(this, handler));
    };
    Hull& hull = *member.Find<Hull>();
    // Of an enemy only its destruction matters. The teams must compare the same at leaving as at
    // joining, or the wrong set of handlers would be removed.
    if (member.team != player->team) {
        set(hull.onDestroy, &Self::OnEnemyDestroyed);
        return;
    }
    constexpr auto kAlsoHidden = engine::Search::IncludeInactive;  // A wreck is hidden by the time it leaves.
    Radar& radar = *member.Find<Radar>();
    set(hull.onDamage, &Self::OnAllyDamage);
    set(hull.onDestroy, &Self::OnAllyDestroyed);
    set(radar.onStatus, &Self::OnAllyRadar);
    set(radar.onThreatAdd, &Self::OnAllyThreatened);
    set(member.Find<Navigation>()->onTarget, &Self::OnAllyTarget);
    set(member.FindInChildren<Shooter>(kAlsoHidden)->onShootingStatus, &Self::OnAllyGun);
    set(member.FindInChildren<Launcher>(kAlsoHidden)->onLaunch, &Self::OnAllyLaunch);
}

void AllyTalksAudio::OnMatchComplete() {
    // Only members still in the collection count, and one of the player's team is enough for
    // `success`.
    const bool survivors = std::ranges::any_of(
        collection->collection, [this](const auto& entry) { return entry.second->team == player->team; });
    Say(survivors ? success : defeat);
}

void AllyTalksAudio::OnAllyDamage(const Hull::Damage& damage) {
    // The final hit is left to onDestroy, whose line could be dropped if `underFire` were already
    // playing.
    if (!damage.isFinal) {
        Say(underFire);
    }
}

void AllyTalksAudio::OnAllyRadar(Radar::Status status) {
    // Every status but standby is announced.
    if (status != Radar::Status::standby) {
        Say(engageEnemy);
    }
}

void AllyTalksAudio::OnAllyTarget(const engine::Ref<engine::Node>& target) {
    // An empty target gives no line.
    if (target) {
        Say(findTarget);
    }
}

void AllyTalksAudio::OnAllyGun(Shooter::ShootingStatus status) {
    if (status == Shooter::ShootingStatus::active) {
        Say(fire);
    }
}

void AllyTalksAudio::Say(const Clips& lines) const {
    // A line is never cut short: a hit taken while a `fire` line plays stays silent. The test for
    // an empty list also keeps Pick from drawing out of nothing.
    if (!lines.empty() && !source().isPlaying()) {
        source().clip = engine::Random::Pick(lines);
        VaryPitch();
        source().Play();
    }
}
