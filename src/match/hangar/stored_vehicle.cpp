/*
 * Keeps the chosen aircraft's name in the settings and checks it on reading, not on storing.
 */
#include "match/hangar/stored_vehicle.h"

#include "engine/content/content.h"
#include "engine/content/settings.h"
#include "engine/prelude.h"

namespace {

constexpr const char* kKey = "vehicle";
constexpr const char* kDefaultVehicle = "mig21";

}  // namespace

std::string StoredVehicle() {
    const std::string stored = engine::Service<engine::Settings>().GetString(kKey);
    const auto& content = engine::Service<engine::Content>();
    // Both the asset and the flight scene must exist: "mig21" needs "gameplay-mig21" too. The
    // default itself is not checked.
    return content.HasAsset(stored) && content.HasScene(GameplayScene(stored)) ? stored : kDefaultVehicle;
}

void StoreVehicle(const std::string& vehicle) {
    engine::Service<engine::Settings>().SetString(kKey, vehicle);
}

std::string GameplayScene(const std::string& vehicle) {
    return "gameplay-" + vehicle;
}
