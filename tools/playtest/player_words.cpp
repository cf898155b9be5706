#include <fmt/format.h>

#include "engine/content/plain_values.h"
#include "engine/physics/rigidbody.h"
#include "engine/prelude.h"
#include "engine/ui/text.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

const Node& Player() {
    const Ref<Node> player = Node::FindByTag("Player");
    if (!player) {
        throw Failure("the player has no aircraft");
    }
    return *player;
}

/// `{heading: [low, high]}`, in degrees to the right of north, from -180 to 180.
Condition Heading(const Value& map) {
    map.AllowKeys({"heading", "within"});
    return [range = Read<Vec2>(map["heading"])](Session& /*session*/) -> std::optional<std::string> {
        const float heading = SignedDegrees(Player().eulerAngles().y);
        return heading >= range.x && heading <= range.y ? std::nullopt
                                                        : std::optional(fmt::format("it is {:.0f}", heading));
    };
}

/// `{gauge: Node, shows: speed | altitude}`: the label agrees with the flight, but for the lag of a readout.
Condition Gauge(const Value& map) {
    constexpr float kLag = 45;
    map.AllowKeys({"gauge", "shows", "within"});
    const std::string& quantity = map["shows"].AsText();
    if (quantity != "speed" && quantity != "altitude") {
        map.Fail("a gauge shows speed or altitude");
    }
    return [path = map["gauge"].AsText(),
            speed = quantity == "speed"](Session& /*session*/) -> std::optional<std::string> {
        const float truth = speed ? glm::length(Player().Find<Rigidbody>()->velocity) * 3.6F : Player().position().y;
        const std::string& text = FindActiveNode(path)->Find<Text>()->text();
        if (std::abs(std::strtof(text.c_str(), nullptr) - truth) < kLag) {
            return std::nullopt;
        }
        return fmt::format("it reads \"{}\" for {:.0f}", text, truth);
    };
}

}  // namespace

void AddPlayerWords(Language& language) {
    language.AddCondition("heading", Heading);
    language.AddCondition("gauge", Gauge);
}

}  // namespace playtest
