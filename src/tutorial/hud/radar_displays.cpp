/*
 * Turns the state of a radar into sounds, animation and symbols. The lock box and the tracking
 * manager react to its status events and also read its target late in the frame, while the threat
 * warning reads its list of threats each frame. The cone is sized anew each frame from the canvas
 * and both fields of view. What these components have in common is the radar they refer to, not
 * any state of their own.
 */
#include "tutorial/hud/radar_displays.h"

#include "engine/render/camera.h"
#include "engine/ui/rect_transform.h"
#include "local/hull/observable_collection.h"
#include "tutorial/hud/anchor_container.h"

using engine::AudioClip;
using engine::AudioSource;
using engine::Bind;
using engine::Clock;
using engine::Node;
using engine::Ref;
using Container = UIScreenSpaceTransformAnchorContainer;
using LockBox = UIRadarIndicatorController;
using Tracking = UITargetTrackingManager;
using Cone = UIRadarCameraFieldOfViewScaller;

namespace {

/// Silence for no clip.
void Sound(AudioSource& source, const Ref<AudioClip>& clip) {
    // The clip is stored even when it is null, because Warn compares it with the clip it wants
    // next.
    source.clip = clip;
    clip ? source.Play() : source.Stop();
}

}  // namespace

void LockBox::Describe(engine::TypeBuilder<LockBox>& type) {
    type.Field("radar", &LockBox::radar)
        .Field("locking", &LockBox::locking)
        .Field("distance", &LockBox::distance)
        .Field("vehicle", &LockBox::vehicle)
        .Field("lockingClip", &LockBox::lockingClip)
        .Field("trackingClip", &LockBox::trackingClip)
        .Field("ally", &LockBox::ally)
        .Field("enemy", &LockBox::enemy);
}

void LockBox::OnStarted() {
    radar->onStatus.AddListener(Bind(this, &LockBox::OnStatus));
}

void LockBox::OnStatus(Radar::Status status) {
    // A status that comes while the box is hidden is dropped, not kept for later.
    if (!node().activeInHierarchy()) {
        return;
    }
    switch (status) {
        case Radar::Status::locking:
            // The radar must have its target set before it raises `locking`, as the target is
            // dereferenced here.
            BeginLock(*radar->target());
            break;
        case Radar::Status::locked:
            Sound(*Find<AudioSource>(), trackingClip);
            // CloseIn leaves off before it reaches 1, so the end value is set here. The box stays
            // on the target that BeginLock gave it.
            animator().SetFloat(BLEND, 1);
            animator().SetTrigger(LOCKED);
            break;
        case Radar::Status::standby:
            Sound(*Find<AudioSource>(), nullptr);
            Follow(nullptr);
            animator().SetTrigger(STANDBY);
            break;
    }
}

void LockBox::BeginLock(Node& target) {
    Sound(*Find<AudioSource>(), lockingClip);
    // The term is the name up to its first space: "Alpha 2" gives "Alpha". Without a space, find
    // returns npos and the whole name is taken.
    vehicle->SetTerm(std::string_view(target.name()).substr(0, target.name().find(' ')));
    // The player's team comes from an agent on the radar's node or above it. The target needs an
    // agent on its own node.
    const int ownTeam = radar->FindInParents<ObservableCollectionAgent>()->team;
    Tint(node(), target.Find<ObservableCollectionAgent>()->team == ownTeam ? ally : enemy);
    // This has to come before the countdown and CloseIn are started, because Follow stops all
    // routines of this component and would end them at once.
    Follow(target);
    animator().SetTrigger(LOCKING);
    StartCountdown(locking, radar->locking);
    StartRoutine(CloseIn());
}

void LockBox::Follow(const Ref<Node>& target) {
    StopAllRoutines();
    animator().SetFloat(BLEND, 0);
    Container& box = *Find<Container>();
    box.SetEnabled(static_cast<bool>(target));
    box.anchor = target;
}

engine::Routine LockBox::CloseIn() {
    const float start = Clock::Now();
    // With a lock time of 4 seconds, the blend is 0.25 after one second. A lock time of 0 skips
    // the loop, so nothing is divided by it.
    while (Clock::Now() < start + radar->locking) {
        animator().SetFloat(BLEND, (Clock::Now() - start) / radar->locking);
        co_yield engine::NextFrame();
    }
}

void LockBox::OnLateFrame() {
    if (const Ref<Node> target = radar->target()) {
        const float metres = glm::distance(radar->node().position(), target->position());
        // Rounds up to the next ten metres: 1234 becomes 1240, written "1 240". Without a target
        // the last text stays.
        distance->SetText(GroupedNumber(std::ceil(metres / 10) * 10));
    }
}

void UIRadarThreat::Describe(engine::TypeBuilder<UIRadarThreat>& type) {
    type.Field("radar", &UIRadarThreat::radar)
        .Field("radarClip", &UIRadarThreat::radarClip)
        .Field("missileClip", &UIRadarThreat::missileClip);
}

void UIRadarThreat::OnFrame() {
    const auto& threats = radar->threats;
    const auto missile =
        std::ranges::find_if(threats, [](const Ref<Radar>& threat) { return threat->type != Radar::Type::Tracking; });
    // Only the radars that locked on ahead of the first missile count.
    Warn(missile != threats.begin(), missile != threats.end());
}

void UIRadarThreat::Warn(bool tracked, bool missile) {
    Ref<AudioClip> wanted;
    if (tracked || missile) {
        // A missile's sound goes before a radar's, while the animator gets both flags.
        wanted = missile ? missileClip : radarClip;
    }
    // Called every frame, so the source is touched only on a change. Otherwise the clip would
    // start over each time.
    if (AudioSource& source = *Find<AudioSource>(); source.clip != wanted) {
        Sound(source, wanted);
    }
    animator().SetBool(RADAR, tracked);
    animator().SetBool(LAUNCH, missile);
}

void Tracking::Describe(engine::TypeBuilder<Tracking>& type) {
    type.Field("radar", &Tracking::radar)
        .Field("show", &Tracking::show)
        .Field("hide", &Tracking::hide)
        .Field("navigation", &Tracking::navigation)
        .Field("aiming", &Tracking::aiming)
        .Field("direction", &Tracking::direction)
        .Field("velocity", &Tracking::velocity)
        .Field("stats", &Tracking::stats);
}

void Tracking::OnCreated() {
    radar->onStatus.AddListener(Bind(this, &Tracking::OnStatus));
}

void Tracking::OnStarted() {
    for (const auto& group : {navigation, aiming, direction, velocity}) {
        // Switch plays these two clips by name, so each group it is used on has to hold them.
        group->clips.insert(group->clips.end(), {show, hide});
    }
}

void Tracking::OnStatus(Radar::Status status) {
    const bool isAiming = status != Radar::Status::standby;
    // Going from locking to locked changes nothing here, so no clip is played twice. The flag
    // starts as false, so a first standby plays nothing either, and the authored symbols have to
    // match that state.
    if (std::exchange(m_isAiming, isAiming) != isAiming) {
        Switch(*aiming, isAiming);
        Switch(*direction, !isAiming);
        Switch(*velocity, !isAiming);
    }
}

void Tracking::OnLateFrame() {
    const bool haveTarget = static_cast<bool>(radar->target());
    if (std::exchange(m_haveTarget, haveTarget) == haveTarget) {
        return;
    }
    for (const Ref<Container>& container : stats->FindAllInChildren<Container>()) {
        container->syncRotation =
            haveTarget ? Container::SyncRotationMode::dontSync : Container::SyncRotationMode::anchor;
        if (haveTarget) {
            // Clears the turn taken from the anchor, so that the readouts stand straight within
            // their parent while there is a target.
            container->node().SetLocalRotation({});
        }
    }
    Switch(*navigation, !haveTarget);
}

void Tracking::Switch(engine::ClipPlayer& group, bool shown) const {
    group.PlayClip((shown ? show : hide)->clipName());
}

void Cone::Describe(engine::TypeBuilder<Cone>& type) {
    type.Field("radar", &Cone::radar);
}

void Cone::OnLateFrame() {
    // Spreads the canvas height evenly over the view's degrees. At a height of 1080 and a view of
    // 60 degrees that is 18 units a degree, so a cone of 10 degrees is 180 units wide and high.
    const float unitsADegree =
        FindInParents<engine::Canvas>()->root().rect().height() / engine::Camera::Main()->fieldOfView;
    Find<engine::RectTransform>()->size = engine::Vec2(unitsADegree * radar->fieldOfView);
}
