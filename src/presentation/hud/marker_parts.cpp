/*
 * Keeps a marker's animator flags, distance text and name label in step with the aircraft that its
 * own hub holds. The player's aircraft comes from a second hub at the root of the marker's
 * hierarchy. The tracking flag and the distance each need both aircraft, while the name label
 * reads the marked one alone.
 */
#include "presentation/hud/marker_parts.h"

#include "aircraft/controls/controls_trigger.h"
#include "engine/animation/animator.h"
#include "engine/ui/text.h"
#include "presentation/hud/ui_world_to_screen.h"

using engine::Animator;
using engine::Node;
using engine::Ref;

namespace {

Ref<Node> PlayerAircraft(Node& markerPart) {
    return markerPart.root().Find<VorunGames::Controls::ControlsTrigger>()->Current();
}

}  // namespace

namespace VorunGames::UI {

void UIVehicleMarkerAnimatorController::OnDeploy() {
    IOnScreenProvider& placer = *Find<IOnScreenProvider>();
    placer.onScreen().AddListener(engine::Bind(this, &UIVehicleMarkerAnimatorController::OnScreen));
    OnScreen(placer.Current());
}

void UIVehicleMarkerAnimatorController::OnControlTargetSet(const Ref<Node>& target) {
    // A marker goes back to the pool without a break.
    StopListening();
    // OnTarget compares against this field, so it is stored before the call below that sets the
    // first tracking state.
    m_controlTarget = target;
    // The root hub must hold the player's aircraft by now, because it is dereferenced at once.
    m_target = PlayerAircraft(node())->FindInChildren<Navigation::ITargetProvider>();
    m_target->onTarget().AddListener(engine::Bind(this, &UIVehicleMarkerAnimatorController::OnTarget));
    OnTarget(m_target->Current());
    Find<Animator>()->SetBool(SHOW, true);
}

void UIVehicleMarkerAnimatorController::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    StopListening();
    m_controlTarget = nullptr;
    Find<Animator>()->SetBool(SHOW, false);
}

void UIVehicleMarkerAnimatorController::OnScreen(bool onScreen) {
    if (node().activeInHierarchy()) {
        Find<Animator>()->SetBool(ON_SCREEN, onScreen);
    }
}

// The null test matters: without it, no target and no marked aircraft would compare equal and turn
// tracking on.
void UIVehicleMarkerAnimatorController::OnTarget(const Ref<Node>& target) {
    Find<Animator>()->SetBool(TRACKING, target && target == m_controlTarget);
}

void UIVehicleMarkerAnimatorController::StopListening() {
    // The exchange empties the field, so a second call, as when a break follows a break, does
    // nothing.
    if (const auto trigger = std::exchange(m_target, nullptr)) {
        trigger->onTarget().RemoveListener(engine::Bind(this, &UIVehicleMarkerAnimatorController::OnTarget));
    }
}

}  // namespace VorunGames::UI

void MarkerDistanceLabelController::Describe(engine::TypeBuilder<MarkerDistanceLabelController>& type) {
    type.Field("format", &MarkerDistanceLabelController::format);
}

void MarkerDistanceLabelController::OnLateFrame() {
    engine::Text& text = *Find<engine::Text>();
    if (const Ref<Node> player = PlayerAircraft(node()); player && m_targetTransform) {
        // The factor turns metres into kilometres: 2500 becomes 2.5.
        text.SetText(format, {glm::distance(player->position(), m_targetTransform->position()) * 0.001});
    } else {
        text.SetText("");
    }
}

void MarkerVehicleLabel::OnControlTargetSet(const Ref<Node>& target) {
    const std::string_view name = target->name();
    if (const std::size_t dash = name.find('-'); dash != std::string_view::npos) {
        engine::LocalizedText& label = *Find<engine::LocalizedText>();
        // In "f4-name-2" the dashes are at 2 and 7, so seven characters stay. With one dash the
        // search gives npos and the whole name is the term; with none the label is left untouched.
        label.SetTerm(name.substr(0, name.find('-', dash + 1)));
        label.SetEnabled(true);
    }
}
