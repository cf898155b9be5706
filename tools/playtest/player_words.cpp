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

/// `{KEY: Node, degrees: [low, high]}`: holds while the angle that `angleOf` reads from the player's aircraft to that
/// node lies in the range. A script steers by it. Neither this nor the distance holds while the node is not active.
Condition AngleToNode(const Value& map, std::string_view key, float (*angleOf)(const Vec3& way)) {
    map.AllowKeys({key, "degrees", "within"});
    return [path = map[key].AsText(), range = Read<Vec2>(map["degrees"]),
            angleOf](Session& /*session*/) -> std::optional<std::string> {
        const Ref<Node> node = FindActiveNode(path);
        if (!node) {
            return "it is not active";
        }
        const float off = angleOf(node->position() - Player().position());
        return off >= range.x && off <= range.y ? std::nullopt : std::optional(fmt::format("it is {:.1f}", off));
    };
}

/// How far to the right of the player's heading, from -180 to 180, seen from above.
float OffNose(const Vec3& way) {
    return SignedDegrees(glm::degrees(engine::Atan2(way.x, way.z)) - Player().eulerAngles().y);
}

/// How far above the player's nose, from -90 to 90.
float AboveNose(const Vec3& way) {
    const float elevation = glm::degrees(engine::Atan2(way.y, glm::length(Vec2(way.x, way.z))));
    return elevation - glm::degrees(engine::Asin(glm::clamp(Player().forward().y, -1.0F, 1.0F)));
}

/// `{distance: Node, above: metres, below: metres}`, from the player's aircraft.
Condition Distance(const Value& map) {
    map.AllowKeys({"distance", "above", "below", "within"});
    return [map, path = map["distance"].AsText()](Session& /*session*/) -> std::optional<std::string> {
        const Ref<Node> node = FindActiveNode(path);
        if (!node) {
            return "it is not active";
        }
        const float metres = glm::distance(node->position(), Player().position());
        const Value* above = map.Find("above");
        const Value* below = map.Find("below");
        if ((above == nullptr || metres > above->AsNumber()) && (below == nullptr || metres < below->AsNumber())) {
            return std::nullopt;
        }
        return fmt::format("it is {:.0f} m", metres);
    };
}

}  // namespace

void AddPlayerWords(Language& language) {
    language.AddCondition("heading", Heading);
    language.AddCondition("gauge", Gauge);
    language.AddCondition("offNose", [](const Value& map) { return AngleToNode(map, "offNose", OffNose); });
    language.AddCondition("aboveNose", [](const Value& map) { return AngleToNode(map, "aboveNose", AboveNose); });
    language.AddCondition("distance", Distance);
}

}  // namespace playtest
