#include "presentation/effects/transform_anchor.h"

#include "foundation/execution_order.h"

void TransformAnchor::Describe(engine::TypeBuilder<TransformAnchor>& type) {
    // After the camera rig, so that what is anchored to a camera does not trail it by a frame.
    type.ExecutionOrder(VorunGames::Order::kAfterCameraRig)
        .Field("source", &TransformAnchor::source)
        .Field("syncRotation", &TransformAnchor::syncRotation)
        .Field("localAnchorPos", &TransformAnchor::localAnchorPos)
        .Field("localAnchorRot", &TransformAnchor::localAnchorRot);
}

void TransformAnchor::OnEnabled() {
    localAnchorPos = source->PointToLocal(node().position());
    localAnchorRot = node().rotation();
}

void TransformAnchor::OnLateFrame() {
    node().SetPosition(source->PointToWorld(localAnchorPos));
    if (syncRotation) {
        node().SetRotation(source->rotation() * localAnchorRot);
    }
}
