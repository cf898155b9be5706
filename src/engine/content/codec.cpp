/*
 * Turns names in documents into layers, masks and enumeration values, and does the work on binding
 * lists that the Signal codec shares between its argument types. A name that is not in its list is
 * an error at the value that holds it.
 */
#include "engine/content/codec.h"

#include <fmt/format.h>

#include "engine/content/content.h"

namespace engine {

void ReadPlain(const Value& value, Layer& out) {
    const std::vector<std::string>& names = Service<Content>().project().layers;
    const auto found = std::find(names.begin(), names.end(), value.AsText());
    if (found == names.end()) {
        value.Fail("there is no layer \"{}\"", value.AsText());
    }
    // The position in the project's list is the index: with layers `ground, water`, the text
    // `water` gives 1.
    out.index = static_cast<int>(found - names.begin());
}

void ReadPlain(const Value& value, LayerMask& out) {
    if (value.isScalar()) {
        out = value.AsText() == "all" ? LayerMask::All() : LayerMask::Of(Read<Layer>(value));
        return;
    }
    // Starts from an empty mask, so a list replaces what `out` held, and an empty list leaves it
    // empty.
    out = {};
    for (const Value& layer : value.items()) {
        out.bits |= LayerMask::Of(Read<Layer>(layer)).bits;
    }
}

int ReadChoice(const Value& value, std::span<const char* const> names) {
    const auto found = std::find(names.begin(), names.end(), value.AsText());
    if (found == names.end()) {
        value.Fail("\"{}\" is none of: {}", value.AsText(), fmt::to_string(fmt::join(names, ", ")));
    }
    return static_cast<int>(found - names.begin());
}

std::vector<Binding> WithBindings(std::vector<Binding> bindings, const Value& list, Resolver& resolver,
                                  std::initializer_list<std::type_index> eventTypes) {
    for (const Value& item : list.items()) {
        bindings.push_back(resolver.ReadBinding(item, eventTypes));
    }
    return bindings;
}

std::vector<Binding> Remapped(std::vector<Binding> bindings, const CloneMap& map) {
    for (Binding& binding : bindings) {
        Codec<Ref<Object>>::Remap(binding.target, map);
        // A null result means that the action stays as it is.
        if (auto action = binding.action->Remapped(map)) {
            binding.action = std::move(action);
        }
    }
    return bindings;
}

}  // namespace engine
