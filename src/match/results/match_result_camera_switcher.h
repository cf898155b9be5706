#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/prelude.h"

namespace VorunGames {

class MatchResultCameraSwitcher final : public engine::Component {
public:
    std::vector<engine::Ref<engine::VirtualCamera>> cameras;

    static void Describe(engine::TypeBuilder<MatchResultCameraSwitcher>& type) {
        type.Field("cameras", &MatchResultCameraSwitcher::cameras)
            .Method("OnSwitch", &MatchResultCameraSwitcher::OnSwitch);
    }

    /// Leaves only the camera of that index enabled, if there is one.
    void OnSwitch(int id) {
        for (int index = 0; const engine::Ref<engine::VirtualCamera>& camera : cameras) {
            camera->SetEnabled(index++ == id);
        }
    }
};

}  // namespace VorunGames
