#pragma once

#include "local/pilot/pilot_g_sense.h"
#include "local/radar/radar.h"

/// One habit of a computer pilot. It watches a condition and, when that changes, acts after a human delay.
class Reflex : public engine::Component {
public:
    float reactionMin = 0;
    float reactionMax = 0;

    static void Describe(engine::TypeBuilder<Reflex>& type);

    /// Drops a pending reaction and every timer. A reflex merely switched off still acts on what it saw, but one whose
    /// aircraft was destroyed must not fire or launch from the wreck.
    void EndReactions() { StopAllRoutines(); }

protected:
    /// A subclass that overrides it calls this one.
    void OnCreated() override;

    /// Takes the place of every routine that is running, a pending reaction included.
    void React(std::function<void()> action);

    bool unconscious() const { return m_gSense && !m_gSense->inConscience; }

    /// Whether there is a target that is not destroyed, and the nose is within the flight's steering cone.
    bool PointsAtLiveTarget() const;

    engine::Ref<AircraftFlight> m_flight;
    engine::Ref<Navigation> m_navigation;
    engine::Ref<Radar> m_radar;

private:
    engine::Routine Reaction(std::function<void()> action) const;

    engine::Ref<PilotGSense> m_gSense;
};
