/*
 * Writes or clears the stored integer that IsSkipped reads. Application mode writes it as soon as
 * Skip is called; Session mode only raises a shared flag, which each Session setter turns into its
 * own key when it is created.
 */
#include "foundation/sequences/execution_element_skip_setter.h"

#include "engine/content/settings.h"

void ExecutionElementSkipSetter::Describe(engine::TypeBuilder<ExecutionElementSkipSetter>& type) {
    type.Field("skip", &ExecutionElementSkipSetter::skip)
        .Field("customKey", &ExecutionElementSkipSetter::customKey)
        .Method("Skip", &ExecutionElementSkipSetter::Skip);
}

void ExecutionElementSkipSetter::Skip() {
    if (skip == Mode::Application) {
        engine::Service<engine::Settings>().SetInt(key(), 1);
    } else {
        m_gameSession = true;
    }
}

void ExecutionElementSkipSetter::OnCreated() {
    if (skip != Mode::Session) {
        return;
    }
    // The flag starts false with each run of the game, so a key left from an earlier run is
    // deleted here.
    if (m_gameSession) {
        engine::Service<engine::Settings>().SetInt(key(), 1);
    } else {
        engine::Service<engine::Settings>().Delete(key());
    }
}
