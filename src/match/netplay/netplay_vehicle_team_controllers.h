#pragma once

#include "engine/prelude.h"

namespace VorunGames::Netplay {

/// Gives each aircraft of its slot the team that the mode assigns to that slot.
class SlotTeamController : public engine::Component {
private:
    virtual int TeamOf(int slot) const = 0;

    void OnCreated() override;
    void OnSpawn(const engine::Ref<engine::Node>& aircraft);
};

/// Every aircraft is a team of its own.
class NetplayVehicleDeathmatchController final : public SlotTeamController {
private:
    int TeamOf(int slot) const override { return slot; }
};

/// Odd slots are team 2, even slots team 1.
class NetplayVehicleTeamMatchController final : public SlotTeamController {
private:
    int TeamOf(int slot) const override { return slot % 2 + 1; }
};

}  // namespace VorunGames::Netplay
