/*
 * Conditions on what the player can read and see. `label` finds a text and holds it against the
 * demands in its map, and `visible` looks for a graphic that is in view and not too faint. Both
 * find their node afresh on each check, so a script may name one that does not exist yet.
 */
#include <regex>

#include "engine/content/plain_values.h"
#include "engine/ui/placement.h"
#include "engine/ui/text.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

// The least opacity that counts as seen, after the fades are multiplied: 0.5 * 0.5 * 0.3 gives
// 0.075, which is hidden.
constexpr float kFaintest = 0.1F;

/// The first number in `text`, whose thousands may be grouped by commas or spaces.
std::optional<double> NumberIn(const std::string& text) {
    // A group needs a separator and three digits, so "ALT 1,250.5 m" gives 1250.5, while "12,34"
    // gives 12.
    static const std::regex number(R"(-?\d+([, ]\d{3})*(\.\d+)?)");
    std::smatch match;
    if (!std::regex_search(text, match, number)) {
        return std::nullopt;
    }
    std::string digits = match.str();
    std::erase_if(digits, [](char c) { return c == ',' || c == ' '; });
    return std::stod(digits);
}

// A demand that is missing from the map counts as met, and those present must hold together. Text
// without a number becomes NAN, which compares false both ways, so neither `above` nor `below`
// holds for it.
bool Fits(const std::string& text, const Value& demands) {
    const auto holds = [&](std::string_view key, auto test) {
        const Value* demand = demands.Find(key);
        return demand == nullptr || test(*demand);
    };
    return holds("text", [&](const Value& v) { return text == v.AsText(); }) &&
           holds("contains", [&](const Value& v) { return text.find(v.AsText()) != std::string::npos; }) &&
           holds("above", [&](const Value& v) { return NumberIn(text).value_or(NAN) > v.AsNumber(); }) &&
           holds("below", [&](const Value& v) { return NumberIn(text).value_or(NAN) < v.AsNumber(); });
}

/// The text of that node, or the first below it.
Condition Label(const Value& map) {
    map.AllowKeys({"label", "text", "contains", "above", "below", "within"});
    return [map, path = map["label"].AsText()](Session& /*session*/) -> std::optional<std::string> {
        const Ref<Node> node = FindActiveNode(path);
        const Ref<Text> label = node ? node->FindInChildren<Text>() : nullptr;
        if (!label) {
            return "no such label is active";
        }
        return Fits(label->text(), map) ? std::nullopt : std::optional(fmt::format("it reads \"{}\"", label->text()));
    };
}

bool CanBeSeen(const Ref<Graphic>& graphic) {
    // The placement can be empty, so it is tested before its view and tint are read.
    const std::optional<Placement> placement = PlacementOf(graphic->node());
    return graphic->enabled() && placement && placement->IsInView(0) &&
           placement->tint.a * graphic->color.a * graphic->opacity >= kFaintest;
}

/// Some graphic at or below that node is on the screen, unmasked and not faded out.
Condition Visible(const Value& map) {
    map.AllowKeys({"visible", "within"});
    return [path = map["visible"].AsText()](Session& /*session*/) -> std::optional<std::string> {
        const Ref<Node> node = FindActiveNode(path);
        if (!node) {
            return "no such node is active";
        }
        // A node without graphics also ends here, since none_of holds for an empty list.
        if (std::ranges::none_of(node->FindAllInChildren<Graphic>(), CanBeSeen)) {
            return "nothing of it can be seen";
        }
        return std::nullopt;
    };
}

}  // namespace

void AddScreenWords(Language& language) {
    language.AddCondition("label", Label);
    language.AddCondition("visible", Visible);
}

}  // namespace playtest
