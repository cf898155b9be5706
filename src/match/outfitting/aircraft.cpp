/*
 * Writes an aircraft as a small JSON record and reads one back by looking up the named research in
 * the loaded collection. Populate reports a bad text by throwing, TryPopulate by returning false.
 */
#include "match/outfitting/aircraft.h"

namespace VorunGames::Outfitting {
namespace {

constexpr const char* kResearchKey = "aircraft";
constexpr std::size_t kMaxRecordBytes = 256;

}  // namespace

void Aircraft::Describe(engine::TypeBuilder<Aircraft>& type) {
    type.Field("research", &Aircraft::research);
}

void Aircraft::SetAircraft(const std::string& researchName) {
    research = (*AircraftItemsCollection::Instance())[researchName];
}

std::string Aircraft::ToString() const {
    engine::Value record = engine::Value::Map();
    record.Add(kResearchKey, engine::Value::Text(aircraft()));
    return WriteJson(record);
}

void Aircraft::Populate(std::string_view json) {
    const engine::Value record = engine::ParseJson(json, "aircraft record", kMaxRecordBytes);
    // A record without the key is accepted and leaves the research as it was.
    if (const engine::Value* researchName = record.Find(kResearchKey)) {
        SetAircraft(researchName->AsText());
    }
}

bool Aircraft::TryPopulate(std::string_view json) {
    const std::optional<engine::Value> record = engine::ReadJson(json, "aircraft record", kMaxRecordBytes);
    // The order matters: Find is asked only of a record that was parsed and is a map.
    const engine::Value* name = record && record->isMap() ? record->Find(kResearchKey) : nullptr;
    const auto collection = AircraftItemsCollection::Instance();
    if (name == nullptr || !name->isScalar() || !collection) {
        return false;
    }
    const engine::Ref<AircraftResearch> found = collection->Find(name->AsText());
    if (found) {
        // Assigned only on success, so an unknown name keeps the research held before.
        research = found;
    }
    return static_cast<bool>(found);
}

}  // namespace VorunGames::Outfitting
