#pragma once

#include "engine/prelude.h"

/// The mode that the player has picked, which is the name of its scene. It is remembered between runs.
class GameMode final : public engine::Asset {
public:
    std::string current;
    engine::Signal<std::string> onModeChange;

    static void Describe(engine::TypeBuilder<GameMode>& type) { type.Method("ChangeMode", &GameMode::ChangeMode); }

    void ChangeMode(const std::string& mode);

    /// A stored mode that names no scene counts as free flight.
    void OnLoaded() override;
};
