#include <random>
#include <set>

#include <fmt/ranges.h>

#include "engine/content/plain_values.h"
#include "engine/core/clock.h"
#include "engine/device/virtual_touch_screen.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "playtest/script.h"

namespace playtest {
namespace {

using namespace engine;

/// A place on the screen, in pixels, found when its step runs.
using Spot = std::function<Vec2()>;

/// The finger of whole gestures, clear of those that a script presses and releases itself.
constexpr int kGestureFinger = 100;
constexpr double kTapSeconds = 0.03;

/// Where the script's fingers land: on the Input service itself, or, for a script that asks for the touch screen,
/// on SDL's queue as a phone's touch screen would put them there.
class Fingers {
public:
    static Fingers& Get() {
        static Fingers fingers;
        return fingers;
    }

    void UseTouchScreen() { m_screen = std::make_unique<VirtualTouchScreen>(); }

    void Press(int finger, const Vec2& point) {
        m_screen ? m_screen->Press(finger, point) : Service<Input>().Press(finger, point);
    }
    void Move(int finger, const Vec2& point) {
        m_screen ? m_screen->Move(finger, point) : Service<Input>().Move(finger, point);
    }
    void Release(int finger, const Vec2& point) {
        m_screen ? m_screen->Release(finger, point) : Service<Input>().Release(finger, point);
    }

private:
    std::unique_ptr<VirtualTouchScreen> m_screen;
};

/// Whether a finger on `hit` counts as being on `node`.
bool Reaches(const Ref<Node>& hit, Node& node) {
    if (!hit || hit->IsWithin(node)) {
        return static_cast<bool>(hit);
    }
    // A label or an icon is touched through the control that it is part of.
    return node.IsWithin(*hit) && (PointerRouter::PressTarget(hit) == PointerRouter::PressTarget(node)) &&
           (PointerRouter::PressTarget(hit) || PointerRouter::DragTarget(hit));
}

Placement PlacementNamed(const std::string& path) {
    const Ref<Node> node = FindActiveNode(path);
    const std::optional<Placement> placement = node ? PlacementOf(*node) : std::nullopt;
    if (!placement) {
        throw Failure(fmt::format("\"{}\" is not active on a canvas", path));
    }
    return *placement;
}

/// The centre of the node, or where something covers that, another point at which a finger gets to it.
Vec2 TouchPointOf(const std::string& path) {
    const Placement placement = PlacementNamed(path);
    const Ref<Node> node = FindActiveNode(path);
    auto& ui = Service<UiSystem>();
    for (const float y : {0.5F, 0.25F, 0.75F}) {
        for (const float x : {0.5F, 0.25F, 0.75F}) {
            const Vec2 point = placement.ToScreen(glm::mix(placement.rect.min, placement.rect.max, Vec2(x, y)));
            if (Rect{{}, Screen::size()}.Contains(point) && Reaches(ui.Raycast(point), *node)) {
                return point;
            }
        }
    }
    const Vec2 centre = placement.ToScreen(placement.rect.center());
    const Ref<Node> hit = ui.Raycast(centre);
    throw Failure(fmt::format("a finger cannot reach \"{}\" at pixel {:.0f}, {:.0f}: it touches {}", path, centre.x,
                              centre.y, hit ? fmt::format("\"{}\"", hit->name()) : "nothing"));
}

/// A node's name, or [x, y] in 0..1 of the screen from the bottom left.
Spot ReadSpot(const Value& value) {
    if (value.isList()) {
        return [share = Read<Vec2>(value)] { return share * Screen::size(); };
    }
    return [path = value.AsText()] { return TouchPointOf(path); };
}

/// A finger's way takes at least a frame.
void Slide(Session& session, int finger, const Vec2& from, const Vec2& to, double seconds) {
    const long frames = std::max(1L, std::lround(seconds / session.frameSeconds()));
    for (long frame = 1; frame <= frames; ++frame) {
        Fingers::Get().Move(finger, Lerp(from, to, static_cast<float>(frame) / frames));
        session.RunFrame();
    }
}

void Stroke(Session& session, const Vec2& from, const Vec2& to, double seconds, double rest = 0) {
    Fingers::Get().Press(kGestureFinger, from);
    Slide(session, kGestureFinger, from, to, seconds);
    session.RunSeconds(rest);
    Fingers::Get().Release(kGestureFinger, to);
    session.RunFrame();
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

/// Whether a finger at `point` touches one of the nodes that the monkey keeps off, or comes near one: the finger
/// comes down a frame after the look, and by then a node may have moved under it.
bool IsAvoided(const Vec2& point, const std::vector<Ref<Node>>& avoided) {
    constexpr float kMargin = 24;
    const Ref<Node> hit = Service<UiSystem>().Raycast(point);
    return std::ranges::any_of(avoided, [&](const Ref<Node>& node) {
        const std::optional<Placement> placement = PlacementOf(*node);
        const Rect bounds = placement ? placement->ScreenBounds() : Rect{};
        return (hit && hit->IsWithin(*node)) ||
               (placement && Rect{bounds.min - kMargin, bounds.max + kMargin}.Contains(point));
    });
}

/// The active nodes of those paths.
std::vector<Ref<Node>> FindAvoided(const std::vector<std::string>& avoid) {
    std::vector<Ref<Node>> avoided;
    for (const std::string& path : avoid) {
        if (const Ref<Node> node = FindActiveNode(path)) {
            avoided.push_back(node);
        }
    }
    return avoided;
}

/// Every active node that takes presses, whether or not a finger can get to it.
std::vector<Ref<Node>> FindPressHandlers() {
    std::vector<Ref<Node>> nodes;
    for (Node* holder : {&World::Current().sceneHolder(), &World::Current().keptHolder()}) {
        for (const Ref<IPressHandler>& handler : holder->FindAllInChildren<IPressHandler>()) {
            const Ref<Node> node = dynamic_cast<const Component&>(*handler).node();
            if (std::ranges::find(nodes, node) == nodes.end()) {
                nodes.push_back(node);
            }
        }
    }
    return nodes;
}

/// A point at which a finger presses that node, and not one that is avoided, tried at a few random places on it.
template <class Chance>
std::optional<Vec2> PointOn(const Ref<Node>& node, const std::vector<Ref<Node>>& avoided, Chance& chance) {
    const std::optional<Placement> placement = PlacementOf(*node);
    if (!placement) {
        return std::nullopt;
    }
    const Rect bounds = placement->ScreenBounds();
    for (int tries = 0; tries < 6; ++tries) {
        // Drawn in this order, y first, as the scripts' recorded outcomes were made with it: the order of a
        // call's arguments is left to the compiler, and differs between amd64 and ARM.
        const float y = chance();
        const float x = chance();
        const Vec2 point = glm::mix(bounds.min, bounds.max, Vec2(x, y));
        const Ref<Node> hit = Service<UiSystem>().Raycast(point);
        if (Rect{{}, Screen::size()}.Contains(point) && PointerRouter::PressTarget(hit) == node &&
            !IsAvoided(point, avoided)) {
            return point;
        }
    }
    return std::nullopt;
}

/// Random taps, holds and drags over the whole screen, half of them from a button that is chosen at random, however
/// small it is, with now and then a flurry of taps or two fingers at once. With `buttons`, it only taps buttons. It
/// stops as soon as its `until` holds, and fails when that takes longer than its seconds. Each step has a generator of
/// its own, seeded by --seed, so the game's chance stays as the seed made it and a repeated step goes on where it left
/// off.
Action Monkey(const Language& language, const Value& map) {
    map.AllowKeys({"seconds", "seed", "avoid", "buttons", "until"});
    std::vector<std::string> avoid;
    if (const Value* list = map.Find("avoid")) {
        for (const Value& path : list->items()) {
            avoid.push_back(path.AsText());
        }
    }
    const Value* until = map.Find("until");
    return [seconds = map["seconds"].AsNumber(), seed = Read(map, "seed", 0), avoid = std::move(avoid),
            buttonsOnly = Read(map, "buttons", false), until = until ? language.ReadCondition(*until) : Condition(),
            generator = std::shared_ptr<std::mt19937_64>()](Session& session) mutable {
        if (!generator) {
            generator = std::make_shared<std::mt19937_64>(session.options().seed * 1000 + seed);
        }
        const auto chance = [&] { return static_cast<float>((*generator)() % 10000) / 10000; };
        const auto anywhere = [&] { return Vec2{chance(), chance()} * Screen::size(); };
        // Buttons are small, so it chooses one of them first, and then a point on it. One who looks for a way out
        // tries the buttons that it has not tried yet, as a person would, before it tries any again.
        std::set<Ref<Node>> tried;
        const auto onButton = [&]() -> std::optional<Vec2> {
            const std::vector<Ref<Node>> avoided = FindAvoided(avoid);
            std::vector<Ref<Node>> buttons = FindPressHandlers();
            for (bool fresh = buttonsOnly; !buttons.empty();) {
                std::vector<Ref<Node>> choice = buttons;
                if (fresh) {
                    std::erase_if(choice, [&](const Ref<Node>& button) { return tried.contains(button); });
                }
                if (choice.empty()) {
                    fresh = false;
                    tried.clear();
                    continue;
                }
                const Ref<Node> button = choice[(*generator)() % choice.size()];
                if (const std::optional<Vec2> point = PointOn(button, avoided, chance)) {
                    tried.insert(button);
                    return point;
                }
                std::erase(buttons, button);
            }
            return std::nullopt;
        };
        const auto elsewhere = [&]() -> std::optional<Vec2> {
            const std::vector<Ref<Node>> avoided = FindAvoided(avoid);
            for (int tries = 0; tries < 30; ++tries) {
                if (const Vec2 point = anywhere(); !IsAvoided(point, avoided)) {
                    return point;
                }
            }
            return std::nullopt;
        };
        const auto buttonNames = [&] {
            std::vector<std::string> names;
            for (const Ref<Node>& button : FindPressHandlers()) {
                if (PointOn(button, FindAvoided(avoid), chance)) {
                    names.push_back(button->name());
                }
            }
            return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
        };
        for (const double end = Clock::PreciseNow() + seconds;;) {
            const std::optional<std::string> instead = until ? until(session) : "";
            if (!instead) {
                return;
            }
            if (Clock::PreciseNow() >= end) {
                if (until) {
                    throw Failure(fmt::format("it did not come about within {} s: {}; the buttons on the screen: {}",
                                              seconds, *instead, buttonNames()));
                }
                return;
            }
            const std::optional<Vec2> from = buttonsOnly || chance() < 0.5F ? onButton() : elsewhere();
            if (!from) {
                session.RunSeconds(0.1);
                continue;
            }
            const float kind = buttonsOnly ? 1 : chance();
            if (kind < 0.1F) {
                // Impatient taps, a frame or two apart, on one button or on several.
                const bool same = chance() < 0.5F;
                Vec2 point = *from;
                for (int taps = 2 + static_cast<int>(chance() * 3); taps > 0; --taps) {
                    // What was under the finger may have moved away since the last tap.
                    if (IsAvoided(point, FindAvoided(avoid))) {
                        break;
                    }
                    Fingers::Get().Press(kGestureFinger, point);
                    session.RunFrame();
                    Fingers::Get().Release(kGestureFinger, point);
                    session.RunSeconds(session.frameSeconds() * std::floor(chance() * 3));
                    point = same ? point : onButton().value_or(point);
                }
            } else if (kind < 0.2F) {
                // Two fingers at once, lifted in either order.
                const std::optional<Vec2> other = chance() < 0.5F ? onButton() : elsewhere();
                if (!other) {
                    session.RunFrame();
                    continue;
                }
                const bool firstLiftsFirst = chance() < 0.5F;
                Fingers::Get().Press(kGestureFinger, *from);
                session.RunSeconds(session.frameSeconds() * std::floor(chance() * 3));
                // The screen may have changed since the look.
                const bool otherDown = !IsAvoided(*other, FindAvoided(avoid));
                if (otherDown) {
                    Fingers::Get().Press(kGestureFinger + 1, *other);
                }
                session.RunSeconds(chance() * 0.5 + session.frameSeconds());
                const auto lift = [&](bool first) {
                    if (first) {
                        Fingers::Get().Release(kGestureFinger, *from);
                    } else if (otherDown) {
                        Fingers::Get().Release(kGestureFinger + 1, *other);
                    }
                };
                lift(firstLiftsFirst);
                session.RunSeconds(session.frameSeconds() * std::floor(chance() * 3));
                lift(!firstLiftsFirst);
                session.RunFrame();
            } else {
                const Vec2 to = kind < 0.4F ? anywhere() : *from;
                Stroke(session, *from, to, kind < 0.55F ? chance() * 1.5 : kTapSeconds);
            }
            // One who looks for a way out waits to see what each tap did.
            session.RunSeconds(buttonsOnly ? 0.5 + chance() : chance() * 0.2);
        }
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
    language.AddVerb("monkey", [&language](const Value& map) { return Monkey(language, map); });
    language.AddVerb("gamepad", Gamepad);
    language.AddVerb("wheel", Wheel);
    language.AddVerb("gyro", [](const Value& value) {
        return [rate = Read<Vec3>(value)](Session& /*session*/) { Service<Input>().SetRotationRate(rate); };
    });
    AddFingerVerbs(language);
    language.AddCondition("touchable", [](const Value& map) {
        map.AllowKeys({"touchable", "within"});
        return [path = map["touchable"].AsText()](Session& /*session*/) -> std::optional<std::string> {
            try {
                TouchPointOf(path);
                return std::nullopt;
            } catch (const Failure& failure) {
                return failure.what();
            }
        };
    });
}

}  // namespace playtest
