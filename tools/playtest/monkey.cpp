#include "playtest/monkey.h"

#include <random>
#include <set>

#include <fmt/ranges.h>

#include "engine/content/plain_values.h"
#include "engine/core/clock.h"
#include "engine/input/input.h"
#include "engine/render/screen.h"
#include "engine/ui/ui_system.h"
#include "playtest/gestures.h"

namespace playtest {
namespace {

using namespace engine;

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

/// What a monkey step says: how long, which nodes to keep off, only buttons or anything, and when to stop.
struct Temper {
    double seconds = 0;
    std::vector<std::string> avoid;
    bool buttonsOnly = false;
    Condition until;
};

/// One run of a monkey step. The generator outlives it, so that a repeated step goes on where the last left off.
class Monkey {
public:
    Monkey(const Temper& temper, std::mt19937_64& generator) : m_temper(temper), m_generator(generator) {}

    void Run(Session& session);

private:
    float Chance() { return static_cast<float>(m_generator() % 10000) / 10000; }
    Vec2 Anywhere() { return Vec2{Chance(), Chance()} * Screen::size(); }
    std::vector<Ref<Node>> Avoided() const { return FindAvoided(m_temper.avoid); }

    std::optional<Vec2> PointOn(const Ref<Node>& node, const std::vector<Ref<Node>>& avoided);
    std::optional<Vec2> OnButton();
    std::optional<Vec2> Elsewhere();
    std::string ButtonNames();

    void Flurry(Session& session, const Vec2& from);
    bool TwoFingers(Session& session, const Vec2& from);

    const Temper& m_temper;
    std::mt19937_64& m_generator;
    std::set<Ref<Node>> m_tried;
};

/// A point at which a finger presses that node, and not one that is avoided, tried at a few random places on it.
std::optional<Vec2> Monkey::PointOn(const Ref<Node>& node, const std::vector<Ref<Node>>& avoided) {
    const std::optional<Placement> placement = PlacementOf(*node);
    if (!placement) {
        return std::nullopt;
    }
    const Rect bounds = placement->ScreenBounds();
    for (int tries = 0; tries < 6; ++tries) {
        // Drawn in this order, y first, as the scripts' recorded outcomes were made with it: the order of a call's
        // arguments is left to the compiler, and differs between amd64 and ARM.
        const float y = Chance();
        const float x = Chance();
        const Vec2 point = glm::mix(bounds.min, bounds.max, Vec2(x, y));
        const Ref<Node> hit = Service<UiSystem>().Raycast(point);
        if (Rect{{}, Screen::size()}.Contains(point) && PointerRouter::PressTarget(hit) == node &&
            !IsAvoided(point, avoided)) {
            return point;
        }
    }
    return std::nullopt;
}

/// Buttons are small, so it chooses one of them first, and then a point on it. One who looks for a way out tries the
/// buttons that it has not tried yet, as a person would, before it tries any again.
std::optional<Vec2> Monkey::OnButton() {
    const std::vector<Ref<Node>> avoided = Avoided();
    std::vector<Ref<Node>> buttons = FindPressHandlers();
    for (bool fresh = m_temper.buttonsOnly; !buttons.empty();) {
        std::vector<Ref<Node>> choice = buttons;
        if (fresh) {
            std::erase_if(choice, [&](const Ref<Node>& button) { return m_tried.contains(button); });
        }
        if (choice.empty()) {
            fresh = false;
            m_tried.clear();
            continue;
        }
        const Ref<Node> button = choice[m_generator() % choice.size()];
        if (const std::optional<Vec2> point = PointOn(button, avoided)) {
            m_tried.insert(button);
            return point;
        }
        std::erase(buttons, button);
    }
    return std::nullopt;
}

std::optional<Vec2> Monkey::Elsewhere() {
    const std::vector<Ref<Node>> avoided = Avoided();
    for (int tries = 0; tries < 30; ++tries) {
        if (const Vec2 point = Anywhere(); !IsAvoided(point, avoided)) {
            return point;
        }
    }
    return std::nullopt;
}

/// The buttons that a finger could press now, for the message of a monkey that did not get where it was sent.
std::string Monkey::ButtonNames() {
    std::vector<std::string> names;
    for (const Ref<Node>& button : FindPressHandlers()) {
        if (PointOn(button, Avoided())) {
            names.push_back(button->name());
        }
    }
    return names.empty() ? std::string("none") : fmt::format("{}", fmt::join(names, ", "));
}

/// Impatient taps, a frame or two apart, on one button or on several.
void Monkey::Flurry(Session& session, const Vec2& from) {
    const bool same = Chance() < 0.5F;
    Vec2 point = from;
    for (int taps = 2 + static_cast<int>(Chance() * 3); taps > 0; --taps) {
        // What was under the finger may have moved away since the last tap.
        if (IsAvoided(point, Avoided())) {
            break;
        }
        Fingers::Get().Press(kGestureFinger, point);
        session.RunFrame();
        Fingers::Get().Release(kGestureFinger, point);
        session.RunSeconds(session.frameSeconds() * std::floor(Chance() * 3));
        point = same ? point : OnButton().value_or(point);
    }
}

/// Two fingers at once, lifted in either order; false when there was no place for the second.
bool Monkey::TwoFingers(Session& session, const Vec2& from) {
    const std::optional<Vec2> other = Chance() < 0.5F ? OnButton() : Elsewhere();
    if (!other) {
        session.RunFrame();
        return false;
    }
    const bool firstLiftsFirst = Chance() < 0.5F;
    Fingers::Get().Press(kGestureFinger, from);
    session.RunSeconds(session.frameSeconds() * std::floor(Chance() * 3));
    // The screen may have changed since the look.
    const bool otherDown = !IsAvoided(*other, Avoided());
    if (otherDown) {
        Fingers::Get().Press(kGestureFinger + 1, *other);
    }
    session.RunSeconds(Chance() * 0.5 + session.frameSeconds());
    const auto lift = [&](bool first) {
        if (first) {
            Fingers::Get().Release(kGestureFinger, from);
        } else if (otherDown) {
            Fingers::Get().Release(kGestureFinger + 1, *other);
        }
    };
    lift(firstLiftsFirst);
    session.RunSeconds(session.frameSeconds() * std::floor(Chance() * 3));
    lift(!firstLiftsFirst);
    session.RunFrame();
    return true;
}

void Monkey::Run(Session& session) {
    for (const double end = Clock::PreciseNow() + m_temper.seconds;;) {
        const std::optional<std::string> instead = m_temper.until ? m_temper.until(session) : "";
        if (!instead) {
            return;
        }
        if (Clock::PreciseNow() >= end) {
            if (m_temper.until) {
                throw Failure(fmt::format("it did not come about within {} s: {}; the buttons on the screen: {}",
                                          m_temper.seconds, *instead, ButtonNames()));
            }
            return;
        }
        const std::optional<Vec2> from = m_temper.buttonsOnly || Chance() < 0.5F ? OnButton() : Elsewhere();
        if (!from) {
            session.RunSeconds(0.1);
            continue;
        }
        const float kind = m_temper.buttonsOnly ? 1 : Chance();
        if (kind < 0.1F) {
            Flurry(session, *from);
        } else if (kind < 0.2F) {
            if (!TwoFingers(session, *from)) {
                continue;
            }
        } else {
            const Vec2 to = kind < 0.4F ? Anywhere() : *from;
            Stroke(session, *from, to, kind < 0.55F ? Chance() * 1.5 : kTapSeconds);
        }
        // One who looks for a way out waits to see what each tap did.
        session.RunSeconds(m_temper.buttonsOnly ? 0.5 + Chance() : Chance() * 0.2);
    }
}

}  // namespace

Action ReadMonkey(const Language& language, const Value& map) {
    map.AllowKeys({"seconds", "seed", "avoid", "buttons", "until"});
    Temper temper{map["seconds"].AsNumber(), {}, Read(map, "buttons", false), {}};
    if (const Value* list = map.Find("avoid")) {
        for (const Value& path : list->items()) {
            temper.avoid.push_back(path.AsText());
        }
    }
    if (const Value* until = map.Find("until")) {
        temper.until = language.ReadCondition(*until);
    }
    return [temper = std::move(temper), seed = Read(map, "seed", 0),
            generator = std::shared_ptr<std::mt19937_64>()](Session& session) mutable {
        if (!generator) {
            generator = std::make_shared<std::mt19937_64>(session.options().seed * 1000 + seed);
        }
        Monkey(temper, *generator).Run(session);
    };
}

}  // namespace playtest
