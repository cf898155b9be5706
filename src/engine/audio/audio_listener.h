#pragma once

#include "engine/audio/audio_system.h"

namespace engine {

/// The ears that spatial sources are heard by. Of several, the one enabled last listens; without any,
/// the main camera does.
class AudioListener final : public Component {
public:
    void OnEnabled() override { Service<AudioSystem>().AddListener(node()); }
    void OnDisabled() override { Service<AudioSystem>().RemoveListener(node()); }
};

}  // namespace engine
