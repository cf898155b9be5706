#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_invoker.h"
#include "foundation/events/vorun_timer.h"

namespace VorunGames::Matchmaker {

/// A step that lasts `time` seconds of game time, and a frame.
class MatchTimer final : public engine::Component, public engine::Step {
public:
    float time = 0;
    Utils::VorunTimer timer;

    static void Describe(engine::TypeBuilder<MatchTimer>& type);

private:
    engine::Routine Process() override;
};

/// Shows what is left of a match timer in the Text on its node, while that timer runs.
class MatchTimeLabelController final : public engine::Component {
public:
    engine::Ref<MatchTimer> matchTimer;
    float updateTime = 0.1F;

    static void Describe(engine::TypeBuilder<MatchTimeLabelController>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override { m_invoker.Update(); }

    void OnTimerStart();
    void OnTimerComplete() { SetEnabled(false); }
    void OnTick();

    Utils::VorunInvoker m_invoker;
};

/// Has the panel on its node switched on while a match timer runs.
class MatchTimeLabelSwitcher final : public engine::Component {
public:
    engine::Ref<MatchTimer> matchTimer;

    static void Describe(engine::TypeBuilder<MatchTimeLabelSwitcher>& type);

private:
    void OnCreated() override;
};

}  // namespace VorunGames::Matchmaker
