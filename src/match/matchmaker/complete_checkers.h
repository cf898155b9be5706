#pragma once

#include "engine/net/network_listener.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Matchmaker {

/// A step that lasts as long as an online match. The master says when the match is decided, and the step ends for
/// everybody when that word arrives. Without a room it never ends.
class CompleteChecker : public engine::NetworkComponent, public engine::Step {
public:
    /// The living aircraft.
    engine::Ref<Registry::Registry> registry;

    static void Describe(engine::TypeBuilder<CompleteChecker>& type);

private:
    virtual bool IsDecided() const = 0;

    void OnEvent(const engine::NetworkEvent& event) override;
    engine::Routine Process() override;

    bool m_done = false;
};

/// Decided when one aircraft is left, or none because the last two went together.
class DeathmatchCompleteChecker final : public CompleteChecker {
private:
    bool IsDecided() const override { return registry->collection.size() <= 1; }
};

/// Decided when at most one team has aircraft. It counts those that join the registry while it is enabled.
class TeamfightCompleteChecker final : public CompleteChecker {
private:
    bool IsDecided() const override { return m_teams.size() <= 1; }

    void OnEnabled() override;
    void OnDisabled() override;
    void OnAdd(const engine::Ref<engine::Node>& aircraft);
    void OnRemove(const engine::Ref<engine::Node>& aircraft);

    std::map<int, int> m_teams;  ///< How many aircraft each team has, if any.
};

}  // namespace VorunGames::Matchmaker
