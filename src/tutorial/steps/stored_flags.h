#pragma once

#include "engine/prelude.h"

// Runners skip the steps that are named like a stored flag. As steps, both also empty the local score table, so that a
// lesson leaves nothing for a debriefing.

/// Stores the flag "Tutorial".
class CompleteTutorial final : public engine::Component, public engine::Step {
    engine::Routine Process() override;
};

/// Stores any flag.
class PrefstoreSetter final : public engine::Component, public engine::Step {
public:
    std::string key;

    static void Describe(engine::TypeBuilder<PrefstoreSetter>& type);

    /// Only stores.
    void Set();

private:
    engine::Routine Process() override;
};
