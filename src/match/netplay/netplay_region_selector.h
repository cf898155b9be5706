#pragma once

#include "engine/net/network_settings.h"
#include "engine/prelude.h"
#include "engine/ui/dropdown.h"

namespace VorunGames {

/// Lets the player choose the region of the next connection, and remembers the choice.
class NetplayRegionSelector final : public engine::Component {
public:
    static constexpr const char* REGION_KEY = "server-region";

    engine::Ref<engine::Dropdown> dropDown;
    engine::Ref<engine::NetworkSettings> settings;
    std::vector<std::string> regions;  ///< In the order of the drop-down's entries.

    static void Describe(engine::TypeBuilder<NetplayRegionSelector>& type);

    void Select(int id);

private:
    void OnStarted() override;
};

}  // namespace VorunGames
