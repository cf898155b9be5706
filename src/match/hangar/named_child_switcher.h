#pragma once

#include "engine/prelude.h"

/// Shows the one child named after an aircraft, with `suffix` after the name, and hides the others: one data sheet
/// for each aircraft, however many there are.
class NamedChildSwitcher final : public engine::Component {
public:
    std::string suffix;

    static void Describe(engine::TypeBuilder<NamedChildSwitcher>& type);

    void Show(const std::string& name);
};
