/*
 * Both views follow the mode's change signal and also show the current mode on starting, as they
 * cannot count on a signal by then.
 */
#include "match/hangar/game_mode_views.h"

#include "engine/animation/clip_player.h"
#include "engine/ui/text.h"

void GameModeUIAgent::Describe(engine::TypeBuilder<GameModeUIAgent>& type) {
    type.Field("mode", &GameModeUIAgent::mode).Method("Switch", &GameModeUIAgent::Switch);
}

void GameModeUIAgent::Show(const std::string& current) {
    const bool show = name() == current;
    // Starting from false, a button that is not picked plays nothing at first, and picking the
    // same mode again does not replay the clip.
    if (show != m_isShow) {
        m_isShow = show;
        FindInChildren<engine::ClipPlayer>()->PlayAt(show ? 0 : 1);
    }
}

void GameModeLabelSwitcher::Describe(engine::TypeBuilder<GameModeLabelSwitcher>& type) {
    type.Field("mode", &GameModeLabelSwitcher::mode);
}

void GameModeLabelSwitcher::Show(const std::string& current) {
    Find<engine::LocalizedText>()->SetTerm(current);
}
