/*
 * Turns the chosen region's code into an address and builds the version text that keeps groups of
 * players apart.
 */
#include "engine/net/network_settings.h"

#include "engine/scene/application.h"

namespace engine {

void NetworkSettings::Region::Describe(TypeBuilder<Region>& type) {
    type.Field("code", &Region::code).Field("address", &Region::address);
}

void NetworkSettings::Describe(TypeBuilder<NetworkSettings>& type) {
    type.Field("regions", &NetworkSettings::regions)
        .Field("fixedRegion", &NetworkSettings::fixedRegion)
        .Field("mode", &NetworkSettings::mode);
}

// Parses every region's address, not just the chosen one's, and discards the results.
void NetworkSettings::OnLoaded() {
    for (const Region& region : regions) {
        net::Address::Parse(region.address);
    }
}

net::Address NetworkSettings::address() const {
    // When two regions carry the same code, the first in the list wins.
    const auto region = std::ranges::find(regions, fixedRegion, &Region::code);
    if (region == regions.end()) {
        Fail("There is no region \"{}\".", fixedRegion);
    }
    return net::Address::Parse(region->address);
}

std::string NetworkSettings::version() const {
    // Version "1.2" with mode "duel" gives "1.2/duel"; an empty mode still leaves the slash.
    return fmt::format("{}/{}", Service<Application>().version(), mode);
}

}  // namespace engine
