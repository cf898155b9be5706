#pragma once

#include "engine/prelude.h"

/// Plays the sound on its node whenever the screen there starts to show, until it is first disabled.
class ScreenAudioPlayer final : public engine::Component {
private:
    void OnCreated() override;
    void OnDisabled() override;
    void OnVisibility(bool showing);
};
