#pragma once

#include "engine/camera/follow_zoom.h"
#include "engine/prelude.h"

namespace VorunGames::Outfitting {

/// Frames each model that the spawner on its node activates.
class OutfittingCameraController final : public engine::Component {
public:
    engine::Ref<engine::Node> cameraTransform;  ///< Is moved back along the z axis of its parent.
    std::vector<engine::Ref<engine::FollowZoom>> followZoom;
    float fow = 40;  ///< The field of view that the distance is worked out for.
    float scale = 1;
    engine::Vec2 clamp{5, 25};  ///< The least and the greatest distance.

    static void Describe(engine::TypeBuilder<OutfittingCameraController>& type);

private:
    void OnCreated() override;
    void Frame(const engine::Ref<engine::Node>& model);
};

}  // namespace VorunGames::Outfitting
