#pragma once

#include "foundation/registry/registry.h"

namespace VorunGames::Matchmaker {

/// A step that lasts until the player's aircraft has left the registry. After that every run ends at once.
class MatchPlayerAliveChecker final : public engine::Component, public engine::Step {
public:
    engine::Ref<Registry::Registry> registry;
    std::string playerTag = "Player";

    static void Describe(engine::TypeBuilder<MatchPlayerAliveChecker>& type);

private:
    void OnCreated() override;
    void OnRemove(const engine::Ref<engine::Node>& aircraft);
    engine::Routine Process() override;

    bool m_complete = false;
};

}  // namespace VorunGames::Matchmaker
