/*
 * Keeps the drop-down, the stored index and the region in the network settings in step. Select
 * writes a new choice to the latter two, and OnStarted restores it.
 */
#include "match/netplay/netplay_region_selector.h"

#include "engine/content/settings.h"

namespace VorunGames {

void NetplayRegionSelector::Describe(engine::TypeBuilder<NetplayRegionSelector>& type) {
    type.Field("dropDown", &NetplayRegionSelector::dropDown)
        .Field("settings", &NetplayRegionSelector::settings)
        .Field("regions", &NetplayRegionSelector::regions)
        .Method("Select", &NetplayRegionSelector::Select);
}

void NetplayRegionSelector::Select(int id) {
    settings->fixedRegion = regions.at(static_cast<std::size_t>(id));
    engine::Service<engine::Settings>().SetInt(REGION_KEY, id);
}

void NetplayRegionSelector::OnStarted() {
    const int stored = engine::Service<engine::Settings>().GetInt(REGION_KEY);
    // A stored index that no longer fits, such as 7 in a list of five, falls back to 0. The list
    // needs at least one entry, or at() throws.
    const int id = stored >= 0 && stored < std::ssize(regions) ? stored : 0;
    dropDown->SetValueSilently(id);
    settings->fixedRegion = regions.at(static_cast<std::size_t>(id));
}

}  // namespace VorunGames
