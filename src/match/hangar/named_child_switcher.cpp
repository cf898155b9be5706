/*
 * Compares whole names, so with a suffix of "-info", say, "mig21" shows only "mig21-info". A name
 * that fits no child hides them all.
 */
#include "match/hangar/named_child_switcher.h"

void NamedChildSwitcher::Describe(engine::TypeBuilder<NamedChildSwitcher>& type) {
    type.Field("suffix", &NamedChildSwitcher::suffix).Method("Show", &NamedChildSwitcher::Show);
}

void NamedChildSwitcher::Show(const std::string& name) {
    const std::string shown = name + suffix;
    for (const auto& child : node().ownedChildren()) {
        child->SetActive(child->name() == shown);
    }
}
