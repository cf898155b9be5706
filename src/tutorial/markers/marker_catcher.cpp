/*
 * Chooses the navigation target by looking for the marker nearest to a point and taking the node
 * that its container is anchored to. Catch searches around the pointer and CatchTapped around the
 * finger, both through CombatantNear.
 */
#include "tutorial/markers/marker_catcher.h"

#include "tutorial/hud/flight_controls.h"

using engine::Node;
using engine::Ref;

void MarkerCatcher::Describe(engine::TypeBuilder<MarkerCatcher>& type) {
    type.Field("pointer", &MarkerCatcher::pointer)
        .Field("navigation", &MarkerCatcher::navigation)
        .Field("blockNearestSelection", &MarkerCatcher::blockNearestSelection)
        .Method("Catch", &MarkerCatcher::Catch)
        .Method("CatchTapped", &MarkerCatcher::CatchTapped)
        .Method("Break", &MarkerCatcher::Break);
}

void MarkerCatcher::CatchTapped(const engine::PointerEvent& event) {
    constexpr float kTapPixels = 10;
    const Ref<Node> caught = CombatantNear(FindInParents<engine::Canvas>()->ScreenToLocal(event.position));
    if (caught && IsTap(event, kTapPixels)) {
        navigation->target = caught;
    }
}

Ref<Node> MarkerCatcher::CombatantNear(const engine::Vec2& point) const {
    Ref<Node> caught;
    // Starting from the radius makes the circle the limit: with a pointer 100 wide, a marker at 49
    // is caught and one at 50 is not. Each hit narrows the limit, and of two equally near the
    // first stays.
    float nearest = pointer->rect().width() / 2;
    for (const auto& marker : node().ownedChildren()) {
        if (const float distance = glm::distance(point, engine::Vec2(marker->localPosition())); distance < nearest) {
            nearest = distance;
            caught = marker->Find<UIScreenSpaceTransformAnchorContainer>()->anchor;
        }
    }
    return caught;
}

engine::Routine MarkerCatcher::Process() {
    blockNearestSelection = !blockNearestSelection;
    co_yield engine::NextFrame();
}
