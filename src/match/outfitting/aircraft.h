#pragma once

#include "match/outfitting/aircraft_research.h"

namespace VorunGames::Outfitting {

/// One aircraft that a player owns. It travels to the other players as a short JSON text.
class Aircraft final : public engine::Asset {
public:
    engine::Ref<AircraftResearch> research;

    static void Describe(engine::TypeBuilder<Aircraft>& type);

    /// The name of the research. Setting one that the collection does not hold throws.
    const std::string& aircraft() const { return research->name(); }
    void SetAircraft(const std::string& researchName);

    /// Where an aircraft's own equipment would be fitted to a spawned copy. No aircraft has any.
    void Configure(const engine::Ref<engine::Object>& /*target*/) const {}

    /// As in {"aircraft":"f4"}.
    std::string ToString() const;

    /// Takes the research that such a text names, if it names one. Safe on a peer's text: throws when it is oversized,
    /// is not a JSON object, or names an unknown research.
    void Populate(std::string_view json);

    /// The same for a text whose being wrong is an ordinary answer: false, and nothing taken, unless it names a
    /// research that the collection holds.
    bool TryPopulate(std::string_view json);
};

}  // namespace VorunGames::Outfitting
