#pragma once

#include "engine/prelude.h"

namespace VorunGames::Netplay {

/// An aircraft's team. Equal numbers are allies.
class NetplayPlayerTeam final : public engine::Component {
public:
    int team = 0;

    static void Describe(engine::TypeBuilder<NetplayPlayerTeam>& type) { type.Field("team", &NetplayPlayerTeam::team); }
};

}  // namespace VorunGames::Netplay
