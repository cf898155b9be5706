#pragma once

#include "match/hangar/game_mode.h"

/// The button of the mode that its node is named after. The first clip of the player on or below it plays when the
/// mode is picked, and the second when it is given up.
class GameModeUIAgent final : public engine::Component {
public:
    engine::Ref<GameMode> mode;

    static void Describe(engine::TypeBuilder<GameModeUIAgent>& type);

    void Switch() { mode->ChangeMode(name()); }

private:
    void OnCreated() override { mode->onModeChange.AddListener(engine::Bind(this, &GameModeUIAgent::Show)); }
    void OnEnabled() override { m_isShow = false; }
    void OnStarted() override { Show(mode->current); }
    void Show(const std::string& current);

    bool m_isShow = false;
};

/// Names the current mode in the localised label on its node.
class GameModeLabelSwitcher final : public engine::Component {
public:
    engine::Ref<GameMode> mode;

    static void Describe(engine::TypeBuilder<GameModeLabelSwitcher>& type);

private:
    void OnCreated() override { mode->onModeChange.AddListener(engine::Bind(this, &GameModeLabelSwitcher::Show)); }
    void OnStarted() override { Show(mode->current); }
    void Show(const std::string& current);
};
