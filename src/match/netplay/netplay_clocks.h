#pragma once

#include "engine/prelude.h"
#include "match/netplay/netplay_protocol.h"

namespace VorunGames::Netplay {

/// A label that counts down from one of the master's events, in network time, so that it reads the same for the whole
/// room. As a step it ends when the time is up. Until its event has come it shows its full duration and waits.
class PhaseClock : public engine::Component, public engine::Step {
public:
    float duration;
    float updateTime = 0.1F;

    static void Describe(engine::TypeBuilder<PhaseClock>& type);

protected:
    PhaseClock(NetplayCustomEventTypes origin, float defaultDuration) : duration(defaultDuration), m_origin(origin) {}

private:
    void OnCreated() override;
    engine::Routine Process() override;

    bool HasBegun() const;
    double EndTime() const;
    void Show(double seconds) const;

    NetplayCustomEventTypes m_origin;
};

class NetplayWaitingForPlayersTimerLabelController final : public PhaseClock {
public:
    NetplayWaitingForPlayersTimerLabelController() : PhaseClock(NetplayCustomEventTypes::staffed, 10) {}
};

class NetplayMatchTimerLabelController final : public PhaseClock {
public:
    NetplayMatchTimerLabelController() : PhaseClock(NetplayCustomEventTypes::start, 300) {}
};

}  // namespace VorunGames::Netplay
