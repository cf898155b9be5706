#include <variant>

#include "engine/content/plain_values.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "playtest/gestures.h"
#include "playtest/monkey.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

/// A place on the screen, in pixels, found when its step runs.
using Spot = std::function<Vec2()>;

/// Whether a finger on `hit` counts as being on `node`.
bool Reaches(const Ref<Node>& hit, Node& node) {
    if (!hit || hit->IsWithin(node)) {
        return static_cast<bool>(hit);
    }
    // A label or an icon is touched through the control that it is part of.
    return node.IsWithin(*hit) && (PointerRouter::PressTarget(hit) == PointerRouter::PressTarget(node)) &&
           (PointerRouter::PressTarget(hit) || PointerRouter::DragTarget(hit));
}

std::optional<Placement> FindPlacement(const std::string& path) {
    const Ref<Node> node = FindActiveNode(path);
    return node ? PlacementOf(*node) : std::nullopt;
}

Placement PlacementNamed(const std::string& path) {
    const std::optional<Placement> placement = FindPlacement(path);
    if (!placement) {
        throw Failure(fmt::format("\"{}\" is not active on a canvas", path));
    }
    return *placement;
}

/// The centre of the node or, where something covers that, another point at which a finger gets to it; else why a
/// finger cannot get to it.
std::variant<Vec2, std::string> FindTouchPoint(const std::string& path) {
    const std::optional<Placement> placement = FindPlacement(path);
    if (!placement) {
        return fmt::format("\"{}\" is not active on a canvas", path);
    }
    const Ref<Node> node = FindActiveNode(path);
    auto& ui = Service<UiSystem>();
    for (const float y : {0.5F, 0.25F, 0.75F}) {
        for (const float x : {0.5F, 0.25F, 0.75F}) {
            const Vec2 point = placement->ToScreen(glm::mix(placement->rect.min, placement->rect.max, Vec2(x, y)));
            if (Rect{{}, Screen::size()}.Contains(point) && Reaches(ui.Raycast(point), *node)) {
                return point;
            }
        }
    }
    const Vec2 centre = placement->ToScreen(placement->rect.center());
    const Ref<Node> hit = ui.Raycast(centre);
    return fmt::format("a finger cannot reach \"{}\" at pixel {:.0f}, {:.0f}: it touches {}", path, centre.x, centre.y,
                       hit ? fmt::format("\"{}\"", hit->name()) : "nothing");
}

Vec2 TouchPointOf(const std::string& path) {
    const std::variant<Vec2, std::string> found = FindTouchPoint(path);
    if (const std::string* why = std::get_if<std::string>(&found)) {
        throw Failure(*why);
    }
    return std::get<Vec2>(found);
}

/// A node's name, or [x, y] in 0..1 of the screen from the bottom left.
Spot ReadSpot(const Value& value) {
    if (value.isList()) {
        return [share = Read<Vec2>(value)] { return share * Screen::size(); };
    }
    return [path = value.AsText()] { return TouchPointOf(path); };
}

/// Where a finger that is at `from` goes: `to` a spot, or `by` a share of the screen.
std::function<Vec2(const Vec2& from)> ReadGoal(const Value& map) {
    if (const Value* by = map.Find("by")) {
        return [share = Read<Vec2>(*by)](const Vec2& from) { return from + share * Screen::size(); };
    }
    const Value& to = map["to"];
    if (to.isList()) {
        return [spot = ReadSpot(to)](const Vec2& /*from*/) { return spot(); };
    }
    // The finger is already down, so what it moves to need not be touchable.
    return [path = to.AsText()](const Vec2& /*from*/) { return PlacementNamed(path).ScreenBounds().center(); };
}

Action Hold(Spot spot, double seconds) {
    return [=](Session& session) {
        const Vec2 point = spot();
        Stroke(session, point, point, seconds);
    };
}

Action Drag(const Value& map) {
    map.AllowKeys({"from", "to", "by", "seconds", "rest"});
    return [spot = ReadSpot(map["from"]), goal = ReadGoal(map), seconds = Read(map, "seconds", 0.3),
            rest = Read(map, "rest", 0.0)](Session& session) {
        const Vec2 from = spot();
        Stroke(session, from, goal(from), seconds, rest);
    };
}

/// `press`, `move` and `release`, which keep a finger down while other steps run.
void AddFingerVerbs(Language& language) {
    const auto fingers = std::make_shared<std::map<int, Vec2>>();
    const auto positionOf = [fingers](int finger) -> Vec2& {
        if (!fingers->contains(finger)) {
            throw Failure(fmt::format("finger {} is not down", finger));
        }
        return fingers->at(finger);
    };
    language.AddVerb("press", [=](const Value& map) {
        map.AllowKeys({"on", "finger"});
        return [=, spot = ReadSpot(map["on"]), finger = Read(map, "finger", 0)](Session& session) {
            Fingers::Get().Press(finger, (*fingers)[finger] = spot());
            session.RunFrame();
        };
    });
    language.AddVerb("move", [=](const Value& map) {
        map.AllowKeys({"to", "by", "seconds", "finger"});
        return [=, goal = ReadGoal(map), seconds = Read(map, "seconds", 0.0),
                finger = Read(map, "finger", 0)](Session& session) {
            const Vec2 from = positionOf(finger);
            positionOf(finger) = goal(from);
            Slide(session, finger, from, positionOf(finger), seconds);
        };
    });
    language.AddVerb("release", [=](const Value& map) {
        map.AllowKeys({"finger"});
        return [=, finger = Read(map, "finger", 0)](Session& session) {
            Fingers::Get().Release(finger, positionOf(finger));
            fingers->erase(finger);
            session.RunFrame();
        };
    });
}

/// `{leftStick/y: 1, leftStickPress: 0}`: each control stays so until it is set again.
Action Gamepad(const Value& map) {
    std::vector<std::pair<Control, float>> readings;
    for (const auto& [name, reading] : map.entries()) {
        const std::optional<Control> control = FindControl("<Gamepad>/" + name);
        if (!control) {
            reading.Fail("a gamepad has no \"{}\"", name);
        }
        readings.emplace_back(*control, reading.AsFloat());
    }
    return [readings](Session& session) {
        for (const auto& [control, reading] : readings) {
            Service<Input>().SetControl(control, reading);
        }
        session.RunFrame();
    };
}

Action Wheel(const Value& map) {
    map.AllowKeys({"notches", "on"});
    const Value* on = map.Find("on");
    const Spot spot = on != nullptr ? ReadSpot(*on) : [] { return Screen::size() / 2.0F; };
    return [spot, notches = map["notches"].AsFloat()](Session& session) {
        Service<Input>().Scroll(notches, spot());
        session.RunFrame();
    };
}

}  // namespace

void AddInputWords(Language& language, bool touchScreen) {
    if (touchScreen) {
        Fingers::Get().UseTouchScreen();
    }
    language.AddVerb("tap", [](const Value& value) { return Hold(ReadSpot(value), kTapSeconds); });
    language.AddVerb("hold", [](const Value& map) {
        map.AllowKeys({"on", "seconds"});
        return Hold(ReadSpot(map["on"]), map["seconds"].AsNumber());
    });
    language.AddVerb("drag", Drag);
    language.AddVerb("monkey", [&language](const Value& map) { return ReadMonkey(language, map); });
    language.AddVerb("gamepad", Gamepad);
    language.AddVerb("wheel", Wheel);
    language.AddVerb("gyro", [](const Value& value) {
        return [rate = Read<Vec3>(value)](Session& /*session*/) { Service<Input>().SetRotationRate(rate); };
    });
    AddFingerVerbs(language);
    language.AddCondition("touchable", [](const Value& map) {
        map.AllowKeys({"touchable", "within"});
        return [path = map["touchable"].AsText()](Session& /*session*/) -> std::optional<std::string> {
            std::variant<Vec2, std::string> found = FindTouchPoint(path);
            return std::holds_alternative<Vec2>(found) ? std::nullopt : std::optional(std::get<std::string>(found));
        };
    });
}

}  // namespace playtest
