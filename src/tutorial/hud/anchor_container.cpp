/*
 * Keeps elements of the canvas over points of the world. Each late frame the container adds its
 * offsets to the anchor's position, projects the sum onto the canvas and then turns the element.
 * The velocity controller steers it by writing its offset, and the marker controller reads its
 * onScreen flag. The offset has to be written before the container places itself, which is what
 * the execution orders are for.
 */
#include "tutorial/hud/anchor_container.h"

#include "engine/animation/animator.h"
#include "foundation/execution_order.h"
#include "presentation/hud/canvas_mapping.h"
#include "presentation/hud/mesh_bounds.h"

using engine::Camera;
using engine::Vec3;
using Container = UIScreenSpaceTransformAnchorContainer;
namespace UI = VorunGames::UI;

void Container::Describe(engine::TypeBuilder<Container>& type) {
    type.ExecutionOrder(VorunGames::Order::kAnchors)
        .Field("anchor", &Container::anchor)
        .Field("offset", &Container::offset)
        .Field("boundsOffset", &Container::boundsOffset)
        .Field("localOffsetMode", &Container::localOffsetMode)
        .Field("clampPositionByRectBorders", &Container::clampPositionByRectBorders)
        .Field("fastMode", &Container::fastMode)
        .Field("syncRotation", &Container::syncRotation);
}

void Container::OnStarted() {
    if (anchor) {
        m_extents = UI::MeshBounds(*anchor).extents();
    }
}

void Container::OnLateFrame() {
    if (anchor) {
        const Camera& camera = *m_canvas->camera();
        Place(camera);
        Turn(camera);
    }
}

void Container::Place(const Camera& camera) {
    // The product is taken axis by axis: with extents of (5, 2, 8), a boundsOffset of (0, 1, 0)
    // lifts the point by 2.
    const Vec3 way = offset + boundsOffset * m_extents;
    const Vec3 point = anchor->position() + (localOffsetMode ? anchor->DirectionToWorld(way) : way);
    UI::CanvasPoint shown;
    if (fastMode) {
        shown = UI::WorldToCanvas(camera, m_canvas->rect(), point, clampPositionByRectBorders);
    } else {
        // The slower way goes through screen coordinates, so it also suits a canvas that does not
        // fill the screen. The depth is passed on beside the flat position, which does not hold
        // it.
        const Vec3 screen = camera.WorldToScreen(point);
        shown = UI::ShowProjected(m_canvas->rect(), {m_canvas->ScreenToLocal(screen), screen.z},
                                  clampPositionByRectBorders);
    }
    if (clampPositionByRectBorders) {
        onScreen = shown.onScreen;
    }
    node().SetLocalPosition({shown.position, 0});
}

void Container::Turn(const Camera& camera) {
    switch (syncRotation) {
        case SyncRotationMode::dontSync:
            break;
        case SyncRotationMode::world:
            node().SetLocalRotation(UI::LevelWithHorizon(camera));
            break;
        case SyncRotationMode::anchor:
            node().SetRotation(anchor->rotation());
            break;
        case SyncRotationMode::anchorRoot:
            node().SetRotation(anchor->root().rotation());
            break;
    }
}

void UIVelocityDirectionController::Describe(engine::TypeBuilder<UIVelocityDirectionController>& type) {
    type.ExecutionOrder(VorunGames::Order::kBeforeAnchors)
        .Field("rigidbody", &UIVelocityDirectionController::m_rigidbody);
}

void UIVelocityDirectionController::OnLateFrame() {
    // The point is so far off that the viewer's own place hardly matters: a camera 100 metres from
    // the anchor sees it at most about 0.0001 radians off the true direction.
    m_container->offset = m_path.Direction(*m_rigidbody) * kDirectionDistance;
}

void UIMarkerController::OnCreated() {
    m_animator = Find<engine::Animator>();
    m_container = Find<Container>();
}

// Needs a container that clamps, since otherwise the flag is not updated and the animator is told
// the same value every frame.
void UIMarkerController::OnLateFrame() {
    m_animator->SetBool(ON_SCREEN, m_container->onScreen);
}
