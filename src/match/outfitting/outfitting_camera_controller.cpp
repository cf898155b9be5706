/*
 * Moves the camera back far enough for each model that the spawner activates, with a distance
 * worked out from the model's longest side.
 */
#include "match/outfitting/outfitting_camera_controller.h"

#include "foundation/spawners/spawn_provider.h"
#include "match/outfitting/model_size.h"

namespace VorunGames::Outfitting {

void OutfittingCameraController::Describe(engine::TypeBuilder<OutfittingCameraController>& type) {
    type.Field("cameraTransform", &OutfittingCameraController::cameraTransform)
        .Field("followZoom", &OutfittingCameraController::followZoom)
        .Field("fow", &OutfittingCameraController::fow)
        .Field("scale", &OutfittingCameraController::scale)
        .Field("clamp", &OutfittingCameraController::clamp);
}

void OutfittingCameraController::OnCreated() {
    Find<Spawners::ISpawnProvider>()->onActivate().AddListener(engine::Bind(this, &OutfittingCameraController::Frame));
}

void OutfittingCameraController::Frame(const engine::Ref<engine::Node>& model) {
    const float size = LargestSize(*model);
    // A sphere of radius r fills a cone of half angle a at the distance r / sin(a). With the
    // default 40 degrees and scale 1, a size of 5 gives about 14.6; a size of 1 gives 2.9 and is
    // raised to 5, and a size of 10 gives 29.2 and is cut to 25.
    const float distance = engine::Clamp(scale * size / std::sin(fow / 2 * engine::kDegToRad), clamp.x, clamp.y);
    cameraTransform->SetLocalPosition({0, 0, -distance});
    for (const engine::Ref<engine::FollowZoom>& zoom : followZoom) {
        // Takes the bare size, without the scale or the limits of the distance.
        zoom->width = size;
    }
}

}  // namespace VorunGames::Outfitting
