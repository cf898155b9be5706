#pragma once

#include "engine/prelude.h"
#include "engine/render/mesh_renderer.h"

namespace VorunGames::FXControllers {

/// An effect that is enabled only while a camera sees the mesh renderer on its node.
class VisibleEffect : public engine::Component {
protected:
    void MatchVisibility() { SetEnabled(Find<engine::MeshRenderer>()->isVisible()); }

private:
    void OnVisibilityChanged(bool visible) override { SetEnabled(visible); }
};

}  // namespace VorunGames::FXControllers
