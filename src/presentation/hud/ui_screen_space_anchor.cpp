/*
 * Computes, in each late frame, a world point and a rotation for a HUD element from the aircraft
 * it is bound to. The point goes to the IWorldToScreenProvider at or below the node, which places
 * it on the canvas, while the rotation is set on the node itself. UIVelocityDirection steers the
 * same anchor by writing its worldOffset, and is ordered before it so that the anchor works with
 * this frame's direction.
 */
#include "presentation/hud/ui_screen_space_anchor.h"

#include "foundation/execution_order.h"
#include "presentation/hud/canvas_mapping.h"
#include "presentation/hud/labels.h"
#include "presentation/hud/mesh_bounds.h"

namespace VorunGames::UI {

using engine::Camera;
using engine::Canvas;
using engine::Node;
using engine::Ref;
using engine::Vec3;

void UIScreenSpaceAnchor::Describe(engine::TypeBuilder<UIScreenSpaceAnchor>& type) {
    type.ExecutionOrder(Order::kAnchors)
        .Field("worldOffset", &UIScreenSpaceAnchor::worldOffset)
        .Field("boundsOffset", &UIScreenSpaceAnchor::boundsOffset)
        .Field("localOffsetMode", &UIScreenSpaceAnchor::localOffsetMode)
        .Field("syncPosition", &UIScreenSpaceAnchor::syncPosition)
        .Field("syncRotation", &UIScreenSpaceAnchor::syncRotation);
}

void UIScreenSpaceAnchor::OnCreated() {
    // Found before the base class joins the hub, so that it is there once a target is bound.
    m_worldToScreenProvider = FindInChildren<IWorldToScreenProvider>();
    AbstractControlTargetHandler::OnCreated();
}

void UIScreenSpaceAnchor::OnControlTargetSet(const Ref<Node>& target) {
    // Undoes the disabling done by a break.
    SetEnabled(true);
    anchor = target;
    // The target needs a GeometryLabel at or below it, as the result is used unchecked.
    m_geometryLabel = target->FindInChildren<Labels::GeometryLabel>()->node();
    m_bounds = MeshBounds(*m_geometryLabel);
}

void UIScreenSpaceAnchor::OnLateFrame() {
    if (!anchor) {
        return;
    }
    if (syncPosition == SyncPositionMode::sync) {
        m_worldToScreenProvider->SetWorldPosition(anchor->position() + Offset());
    }
    if (syncRotation == SyncRotationMode::anchor) {
        TurnWithAnchor();
    } else if (syncRotation == SyncRotationMode::world) {
        node().SetLocalRotation(LevelWithHorizon(*Camera::Main()));
    }
}

// For half sizes of (5, 1, 8), a boundsOffset of (0, 2, 0) and a worldOffset of (0, 3, 0), the sum
// is (0, 5, 0). In local mode that is 5 along the aircraft's own up axis, so it tips over as the
// aircraft rolls. Bounds without a size are measured again on each call until they have one, and
// are then kept.
Vec3 UIScreenSpaceAnchor::Offset() {
    // The model may arrive later than the aircraft.
    if (HasNoSize(m_bounds)) {
        m_bounds = MeshBounds(*m_geometryLabel);
    }
    const Vec3 offset = boundsOffset * m_bounds.extents() + worldOffset;
    return localOffsetMode ? anchor->DirectionToWorld(offset) : offset;
}

void UIScreenSpaceAnchor::TurnWithAnchor() {
    // Any other canvas turns with the camera by itself.
    const bool overlay = FindInParents<Canvas>()->root().mode == Canvas::Mode::Overlay;
    // The conjugate of a unit rotation is its inverse, so this takes the camera's rotation out of
    // the aircraft's.
    const engine::Quat view = overlay ? glm::conjugate(Camera::Main()->node().rotation()) : engine::Quat();
    node().SetRotation(view * anchor->rotation());
}

void UIVelocityDirection::Describe(engine::TypeBuilder<UIVelocityDirection>& type) {
    type.ExecutionOrder(Order::kBeforeAnchors);
}

void UIVelocityDirection::OnPhysicsStep() {
    if (m_rigidbody) {
        m_path.Record(*m_rigidbody);
    }
}

void UIVelocityDirection::OnLateFrame() {
    // So far off that the point shows a direction and not a place: a camera 20 units to the side
    // of the aircraft changes its bearing by only about 0.1 degrees.
    constexpr float kDistance = 10'000;
    if (m_rigidbody) {
        Find<UIScreenSpaceAnchor>()->worldOffset = m_path.Direction(*m_rigidbody) * kDistance;
    }
}

void UIVelocityDirection::OnControlTargetSet(const Ref<Node>& target) {
    m_rigidbody = target->FindInChildren<engine::Rigidbody>();
    SetEnabled(true);
}

void UIVelocityDirection::OnControlTargetBreak(const Ref<Node>& /*target*/) {
    SetEnabled(false);
    m_rigidbody = nullptr;
}

}  // namespace VorunGames::UI
