#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/core/color.h"
#include "foundation/registry/registry.h"

namespace VorunGames::Matchmaker {

/// The icon of one aircraft: switched on while it lives, and off once it is destroyed.
class MatchVehicleIconController final : public engine::Component {
public:
    void Init(const engine::Node& owner);

private:
    void OnDestruction();

    engine::Ref<DamageModel::IDestructionProvider> m_destructionProvider;
};

/// Makes an icon for every aircraft of the match, each time the panel above it has been switched on.
class IconsSpawner : public engine::Component {
public:
    engine::Ref<Registry::Registry> permanent;
    engine::Ref<engine::Node> original;
    engine::Ref<engine::Node> leftContainer;
    engine::Ref<engine::Node> rightContainer;
    engine::Color ally{0, 1, 0, 1};
    engine::Color enemy{1, 0, 0, 1};

    static void Describe(engine::TypeBuilder<IconsSpawner>& type);

protected:
    void AddIcon(const engine::Node& aircraft, const engine::Color& color, engine::Node& container) const;

private:
    virtual void AddIconFor(const engine::Node& aircraft) = 0;

    void OnCreated() override;
    void OnSwitch(bool on);
};

/// The icons go right and left by turns. Only the player's has the ally's colour.
class DeathmatchIconsSpawner final : public IconsSpawner {
private:
    void AddIconFor(const engine::Node& aircraft) override;

    bool m_rightIsNext = true;
};

/// The player's team goes left, the other right. With no player, team 1 counts as the player's.
class TeamfightIconsSpawner final : public IconsSpawner {
private:
    void AddIconFor(const engine::Node& aircraft) override;
};

}  // namespace VorunGames::Matchmaker
