/*
 * Turns the description of one part into surfaces, each a grid of points with an optional hinge.
 * `ReadShape` picks a builder by key and hands it both the value under that key and the whole
 * part, which holds settings such as `sides`, `steps` or `open`. Round shapes sweep the points of
 * `Circle` along z or a path, one ring to a row, while wings, boxes and sheets lay out their rows
 * directly. The rows of a grid are equally long, and their order decides which way the surface
 * faces.
 */
#include "assetgen/models/shapes.h"

#include <map>
#include <numeric>

namespace assetgen::models {
namespace {

using Surfaces = std::vector<Surface>;

float Fraction(int step, int steps) {
    return static_cast<float>(step) / static_cast<float>(steps);
}

/// Points of the unit circle over the part's `arc`, which counts degrees from the top towards the right.
std::vector<Vec2> Circle(const Value& part, int defaultSides) {
    // Gives `sides` + 1 points, since both ends of the arc are included; on a full circle the last
    // falls on the first and closes the ring. Angle 0 is (0, 1), the top.
    const int sides = ReadCount(part, "sides", defaultSides);
    const Vec2 arc = Read(part, "arc", Vec2{-180, 180}) * engine::kDegToRad;
    std::vector<Vec2> points;
    for (int side = 0; side <= sides; ++side) {
        const float angle = glm::mix(arc.x, arc.y, Fraction(side, sides));
        points.emplace_back(std::sin(angle), std::cos(angle));
    }
    return points;
}

Grid Capped(Grid grid) {
    const auto middle = [](const Row& ring) {
        // The new end ring has shrunk to one point but keeps its length, so the grid stays
        // rectangular. The first point is left out of the mean because a closed ring repeats it:
        // 17 points are averaged over 16.
        return Row(ring.size(), std::accumulate(ring.begin() + 1, ring.end(), Vec3{}) / (ring.size() - 1.0F));
    };
    grid.insert(grid.begin(), middle(grid.front()));
    grid.push_back(middle(grid.back()));
    return grid;
}

/// A smooth curve through the points, which never overshoots them.
engine::Curve CurveThrough(const std::vector<Vec2>& points) {
    // Divides by the step in x and reads a neighbour, so there must be two points or more, with x
    // rising. `Hull` checks both before it calls.
    const auto slopeAfter = [&](std::size_t i) {
        const Vec2 step = points[i + 1] - points[i];
        return step.y / step.x;
    };
    engine::Curve curve;
    for (std::size_t i = 0; i < points.size(); ++i) {
        const float in = slopeAfter(i > 0 ? i - 1 : 0);
        const float out = slopeAfter(std::min(i, points.size() - 2));
        // The harmonic mean of the slopes on both sides leans towards the flatter one: 1 and 3
        // give 1.5. Where the signs differ or one slope is 0, the curve lies flat, so a peak stays
        // at its point.
        const float slope = in * out > 0 ? 2 * in * out / (in + out) : 0;
        curve.keys.push_back({points[i].x, points[i].y, slope, slope});
    }
    return curve;
}

/// A body given by cross-sections `[z, half width, top, bottom, squareness = 2, x = 0]`, from front to back.
class Hull {
public:
    explicit Hull(const Value& sections) {
        std::array<std::vector<Vec2>, 5> columns;
        for (const Value& section : sections.items()) {
            const std::vector<float> given = ReadList<float>(section, 4);
            std::array<float, 6> numbers{0, 0, 0, 0, 2, 0};
            if (given.size() > numbers.size() || (!m_stations.empty() && given[0] >= m_stations.back())) {
                section.Fail("a section has up to six numbers, and lies behind the one before it");
            }
            std::ranges::copy(given, numbers.begin());
            m_stations.push_back(numbers[0]);
            for (std::size_t i = 0; i < columns.size(); ++i) {
                // z is negated because sections run towards falling z while x must rise along a
                // curve; `NumbersAt` negates it again.
                columns[i].emplace_back(-numbers[0], numbers[i + 1]);
            }
        }
        if (m_stations.size() < 2) {
            sections.Fail("a loft needs two sections");
        }
        std::ranges::transform(columns, m_curves.begin(), CurveThrough);
    }

    const std::vector<float>& stations() const { return m_stations; }

    Row Ring(float z, const std::vector<Vec2>& circle) const {
        const auto [halfWidth, top, bottom, squareness, x] = NumbersAt(z);
        Row ring;
        for (const Vec2& way : circle) {
            // Moves the point out to where |x|^n + |y|^n = 1, with n the squareness. At 2 nothing
            // changes; at 4 the point at 45 degrees goes from 0.71 to 0.84 on both axes, nearer to
            // a box's corner.
            const Vec2 powers = glm::pow(glm::abs(way), Vec2{squareness});
            const Vec2 point = way / std::pow(powers.x + powers.y, 1 / squareness);
            ring.emplace_back(x + point.x * halfWidth, glm::mix(bottom, top, (point.y + 1) / 2), z);
        }
        return ring;
    }

private:
    std::array<float, 5> NumbersAt(float z) const {
        std::array<float, 5> numbers{};
        std::ranges::transform(m_curves, numbers.begin(), [z](const auto& curve) { return curve.Evaluate(-z); });
        return numbers;
    }

    std::vector<float> m_stations;
    std::array<engine::Curve, 5> m_curves;
};

/// With `bands`, only those stretches of z are made, standing a little proud: the frame of a canopy.
Surfaces Loft(const Value& sections, const Value& part) {
    const Hull hull(sections);
    const std::vector<Vec2> circle = Circle(part, 16);
    const int steps = ReadCount(part, "steps", 2);
    const auto skin = [&](const std::vector<float>& stations) {
        Grid grid{hull.Ring(stations.front(), circle)};
        for (std::size_t i = 1; i < stations.size(); ++i) {
            // Starts at 1 because the first ring of a stretch is the last of the one before. Three
            // stations at two steps give 5 rings.
            for (int step = 1; step <= steps; ++step) {
                grid.push_back(hull.Ring(glm::mix(stations[i - 1], stations[i], Fraction(step, steps)), circle));
            }
        }
        return grid;
    };
    if (part.Find("bands") == nullptr) {
        const Grid grid = skin(hull.stations());
        return {{Read(part, "open", false) ? grid : Capped(grid)}};
    }
    Surfaces bands;
    for (const Value& band : part["bands"].items()) {
        Grid grid = skin(ReadList<float>(band, 2));
        for (Row& ring : grid) {
            for (std::size_t i = 0; i < ring.size(); ++i) {
                ring[i] += Vec3(circle[i], 0) * 0.015F;
            }
        }
        bands.push_back({grid});
    }
    return bands;
}

/// A cut through a wing, written `[x, y, leading edge z, trailing edge z, thickness]`.
struct Rib {
    Vec3 leading;
    Vec3 trailing;
    // Holds the same number three times until `ReadRibs` multiplies it by the direction across the
    // wing.
    Vec3 thickness;

    Vec3 OnChord(float along) const { return glm::mix(leading, trailing, along); }

    /// One side (1 or -1) of the aerofoil, from `chord.y` forward to `chord.x`.
    Row Outline(Vec2 chord, float side, int steps) const {
        Row points;
        for (int step = steps; step >= 0; --step) {
            // The power crowds points towards `chord.x`: with 6 steps over the whole chord the
            // first lies at 0.04, not 0.17, which keeps the nose round.
            const float along = glm::mix(chord.x, chord.y, std::pow(Fraction(step, steps), 1.8F));
            // The factor 1.3 * sqrt(t) * (1 - t) is 0 at both edges and peaks near 0.5 a third of
            // the way back, so the two sides together are as thick as the rib says.
            points.push_back(OnChord(along) + thickness * (side * 1.3F * std::sqrt(along) * (1 - along)));
        }
        return points;
    }
};

std::vector<Rib> ReadRibs(const Value& list) {
    std::vector<Rib> ribs;
    for (const Value& item : list.items()) {
        const std::vector<float> n = ReadList<float>(item, 5);
        ribs.push_back({{n[0], n[1], n[2]}, {n[0], n[1], n[3]}, Vec3{n[4]}});
    }
    if (ribs.size() < 2) {
        list.Fail("a wing needs two ribs");
    }
    // One direction, square to forward and to the line between the first two leading edges, serves
    // all ribs, so a later bend in the wing does not tilt them.
    const Vec3 across = engine::Normalized(glm::cross(engine::kForward, ribs[1].leading - ribs[0].leading));
    for (Rib& rib : ribs) {
        rib.thickness *= across;
    }
    return ribs;
}

/// The closed block of wing between two ribs, over a stretch of the chord.
void AddPanel(const Rib& root, const Rib& tip, Vec2 chord, int steps, const std::optional<Hinge>& hinge,
              Surfaces& surfaces) {
    const Row rootTop = root.Outline(chord, 1, steps);
    const Row rootBottom = root.Outline(chord, -1, steps);
    const Row tipTop = tip.Outline(chord, 1, steps);
    const Row tipBottom = tip.Outline(chord, -1, steps);
    // Outlines run from the rear forwards, so `front()` is at the rear and `back()` at the front.
    // The underside takes the tip before the root, the reverse of the top, to face the other way;
    // the last four grids close tip, root, front and rear.
    for (const Grid& grid :
         {Grid{rootTop, tipTop}, Grid{tipBottom, rootBottom}, Grid{tipTop, tipBottom}, Grid{rootBottom, rootTop},
          Grid{{rootTop.back(), rootBottom.back()}, {tipTop.back(), tipBottom.back()}},
          Grid{{rootBottom.front(), rootTop.front()}, {tipBottom.front(), tipTop.front()}}}) {
        surfaces.push_back({grid, hinge});
    }
}

/// A control that takes the whole chord pivots square to the airflow.
Hinge HingeBetween(const Rib& root, const Rib& tip, float along, const std::string& name) {
    if (along > 0) {
        return {name, (root.OnChord(along) + tip.OnChord(along)) / 2.0F, tip.OnChord(along) - root.OnChord(along)};
    }
    // The pivot sits 65% back along the root chord rather than on the leading edge. Dropping z
    // keeps sweep from slanting the axis.
    return {name, root.OnChord(0.65F), (tip.leading - root.leading) * Vec3{1, 1, 0}};
}

/// `control: {name, panel, chord}` cuts the rear share `chord` out of one panel, counted from 0 at the root.
Surfaces Wing(const Value& list, const Value& part) {
    const std::vector<Rib> ribs = ReadRibs(list);
    const int steps = ReadCount(part, "steps", 6);
    const Value* control = part.Find("control");
    Surfaces surfaces;
    for (std::size_t panel = 0; panel + 1 < ribs.size(); ++panel) {
        const Rib& root = ribs[panel];
        const Rib& tip = ribs[panel + 1];
        float fixed = 1;
        if (control != nullptr && Read(*control, "panel", 0) == static_cast<int>(panel)) {
            control->AllowKeys({"name", "panel", "chord"});
            // A `chord` of 0.25 leaves 0.75 fixed: the control spans 0.75 to 1 and the fixed block
            // 0 to 0.75. The default of 1 leaves 0, so the whole panel moves and no fixed block is
            // made.
            fixed = 1 - engine::Clamp01(Read(*control, "chord", 1.0F));
            const Hinge hinge = HingeBetween(root, tip, fixed, (*control)["name"].AsText());
            // A control behind a fixed block has no nose to round, so two steps do.
            AddPanel(root, tip, {fixed, 1}, fixed > 0 ? 2 : steps, hinge, surfaces);
        }
        if (fixed > 0) {
            AddPanel(root, tip, {0, fixed}, steps, {}, surfaces);
        }
    }
    return surfaces;
}

Surfaces Revolved(const std::vector<Vec2>& profile, const std::vector<Vec2>& circle, Vec3 scale) {
    Grid grid;
    for (const Vec2& point : profile) {
        Row& ring = grid.emplace_back();
        for (const Vec2& way : circle) {
            ring.push_back(Vec3(way * point.y, point.x) * scale);
        }
    }
    return {{grid}};
}

/// A profile of `[z, radius]` turned about z. It faces outwards where it runs backwards.
Surfaces Lathe(const Value& profile, const Value& part) {
    return Revolved(ReadList<Vec2>(profile, 2), Circle(part, 12), Vec3{1});
}

Surfaces Ball(const Value& radii, const Value& part) {
    const int steps = ReadCount(part, "steps", 6);
    std::vector<Vec2> profile;
    for (int step = 0; step <= steps; ++step) {
        // Runs from z = 1 back to z = -1, so the ball faces outwards. The radius shrinks to
        // nothing at both poles, which need no caps.
        const float angle = engine::kPi * Fraction(step, steps);
        profile.emplace_back(std::cos(angle), std::sin(angle));
    }
    return Revolved(profile, Circle(part, 10), Read<Vec3>(radii));
}

Surfaces Tube(const Value& path, const Value& part) {
    const Row points = ReadList<Vec3>(path, 2);
    const std::vector<Vec2> circle = Circle(part, 8);
    const float radius = part["radius"].AsFloat();
    Grid grid;
    Quat frame;
    for (std::size_t i = 0; i < points.size(); ++i) {
        // Points from the next point to the previous one, so a ring at a bend lies between both
        // directions; the ends use their single neighbour. The two points must differ, or there is
        // no direction to normalise.
        const Vec3 back = glm::normalize(points[i > 0 ? i - 1 : 0] - points[std::min(i + 1, points.size() - 1)]);
        // Adds just the turn from the last direction to this one, so the rings do not twist
        // against each other along the path.
        frame = Quat(frame * engine::kForward, back) * frame;
        Row& ring = grid.emplace_back();
        for (const Vec2& way : circle) {
            ring.push_back(points[i] + frame * Vec3(way * radius, 0));
        }
    }
    return {{Read(part, "open", false) ? grid : Capped(grid)}};
}

Surfaces Box(const Value& size, const Value& /*part*/) {
    const glm::mat3 axes(1);
    const Vec3 half = Read<Vec3>(size) / 2.0F;
    Surfaces faces;
    for (int axis = 0; axis < 3; ++axis) {
        for (const float side : {1.0F, -1.0F}) {
            const Vec3 centre = axes[axis] * half * side;
            // `side` flips u but not v, so that u cross v points outwards on both faces of an
            // axis.
            const Vec3 u = axes[(axis + 1) % 3] * half * side;
            const Vec3 v = axes[(axis + 2) % 3] * half;
            faces.push_back({{{centre - u - v, centre + u - v}, {centre - u + v, centre + u + v}}});
        }
    }
    return faces;
}

Surfaces Sheet(const Value& rows, const Value& /*part*/) {
    Grid grid;
    for (const Value& row : rows.items()) {
        grid.push_back(ReadList<Vec3>(row, 2));
        if (grid.back().size() != grid.front().size()) {
            row.Fail("the rows of a sheet must be equally long");
        }
    }
    if (grid.size() < 2) {
        rows.Fail("a sheet needs two rows");
    }
    return {{grid}};
}

}  // namespace

std::vector<Surface> ReadShape(const Value& part) {
    // The table needs one signature, which is why `Box` and `Sheet` take a part they do not use.
    static const std::map<std::string_view, decltype(&Loft)> shapes{{"loft", Loft},  {"wing", Wing}, {"lathe", Lathe},
                                                                    {"ball", Ball},  {"tube", Tube}, {"box", Box},
                                                                    {"sheet", Sheet}};
    for (const auto& [key, value] : part.entries()) {
        // The first entry that names a shape wins, and other keys are passed over here.
        if (const auto shape = shapes.find(key); shape != shapes.end()) {
            return shape->second(value, part);
        }
    }
    return {};
}

}  // namespace assetgen::models
