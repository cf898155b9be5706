#pragma once

#include "foundation/sequences/execution_group.h"
#include "local/hull/observable_collection.h"

/// A timed match, run as a step: it lasts until one side is left or the time is up.
class Match final : public engine::Asset,
                    public engine::Step,
                    public VorunGames::ExecutionSequenceManagement::ExecutionGroup::IExecutionStateHandler {
public:
    // The outcome outlives the match's scene, for the debriefing.
    static inline float startTime = 0;
    static inline float endTime = 0;
    static inline float battleLength = 0;
    static inline bool winner = false;

    engine::Ref<engine::Node> player;
    engine::Ref<ObservableCollection> collection;
    float matchTime = 300;
    float startMatchDelay = 3;
    float endMatchDelay = 3;  ///< From the end of play to onMatchComplete.
    float switchDelay = 3;    ///< From there to the end of the step.
    engine::Signal<> onMatchStart;
    engine::Signal<> onMatchComplete;

    static void Describe(engine::TypeBuilder<Match>& type);

    /// A match that was left with its scene must not be taken up again by the next.
    void OnExecutionState(VorunGames::ExecutionSequenceManagement::ExecutionGroup::ExecutionState /*state*/) override {
        ResetProcess();
    }

private:
    engine::Routine Process() override;
    bool HasTwoSides() const;
};

/// Names its node to the match as the player's aircraft.
class MatchPlayerSetter final : public engine::Component {
public:
    engine::Ref<Match> match;

    static void Describe(engine::TypeBuilder<MatchPlayerSetter>& type);

private:
    void OnStarted() override { match->player = node(); }
};

/// Activates the nodes of the aircraft that was chosen in the hangar.
class MatchVehiclesSwitcher final : public engine::Component {
public:
    std::vector<engine::Ref<engine::Node>> f4;
    std::vector<engine::Ref<engine::Node>> mig21;

    static void Describe(engine::TypeBuilder<MatchVehiclesSwitcher>& type);

private:
    void OnCreated() override;
};
