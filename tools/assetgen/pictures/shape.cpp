/*
 * Builds the distance function of a shape out of nested closures. `ReadShape` takes a basic
 * figure, reshapes its edge and then places it, and each step wraps the function from the step
 * before; `shapes` and `cut` call it again for the shapes within. The description is read while
 * building, so calling the result only computes. The smaller of two distances joins shapes, and
 * the larger of one and another's negative cuts the second away.
 */
#include "assetgen/pictures/shape.h"

#include "engine/content/plain_values.h"
#include "engine/core/noise.h"

namespace assetgen {
namespace {

using engine::Read;
using engine::Value;
using engine::Vec2;
using engine::Vec3;
using engine::Vec4;
using Points = std::vector<Vec2>;

// Larger than distances within a picture. An empty `shapes` list keeps it and covers nothing,
// while its negative covers everything.
constexpr float kFar = 1e6F;

Vec2 Turned(Vec2 point, float degrees) {
    const float sine = std::sin(degrees * engine::kDegToRad);
    const float cosine = std::cos(degrees * engine::kDegToRad);
    // Turns clockwise: (0, 1) by 90 degrees gives (1, 0).
    return {point.x * cosine + point.y * sine, point.y * cosine - point.x * sine};
}

Points ReadPoints(const Value& list) {
    if (list.items().size() < 2) {
        list.Fail("expected at least two points");
    }
    Points points;
    std::ranges::transform(list.items(), std::back_inserter(points),
                           [](const Value& item) { return Read<Vec2>(item); });
    return points;
}

float DistanceToLine(const Points& points, Vec2 p) {
    float nearest = kFar;
    for (std::size_t i = 1; i < points.size(); ++i) {
        const Vec2 edge = points[i] - points[i - 1];
        // The floor keeps two equal points from dividing by zero; `along` is then 0.
        const float along = glm::dot(p - points[i - 1], edge) / std::max(glm::dot(edge, edge), 1e-6F);
        nearest = std::min(nearest, glm::distance(p, engine::Lerp(points[i - 1], points[i], along)));
    }
    return nearest;
}

Shape Polygon(Points points) {
    points.push_back(points.front());
    return [points](Vec2 p) {
        bool inside = false;
        for (std::size_t i = 1; i < points.size(); ++i) {
            const Vec2& a = points[i - 1];
            const Vec2& b = points[i];
            // Counts the edges that p meets on its way to the right; an odd number means inside. A
            // level edge fails the first test, so the division never sees a zero height.
            inside ^= (a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) / (b.y - a.y) * (b.x - a.x);
        }
        return DistanceToLine(points, p) * (inside ? -1.0F : 1.0F);
    };
}

Shape Box(Vec2 size, Vec4 round, Vec4 chamfer) {
    return [=](Vec2 p) {
        const int corner = p.y > 0 ? (p.x < 0 ? 0 : 1) : (p.x < 0 ? 3 : 2);
        const Vec2 beyond = glm::abs(p) - size * 0.5F;
        const Vec2 inner = beyond + round[corner];
        const float rounded = glm::length(glm::max(inner, 0.0F)) + std::min(std::max(inner.x, inner.y), 0.0F);
        // The second term is the distance to a 45 degree line that takes `chamfer` off both sides
        // of the corner: in a 20 by 20 box with a chamfer of 4, (10, 6) lies on it. The larger
        // value keeps what is inside both.
        return std::max(rounded - round[corner], (beyond.x + beyond.y + chamfer[corner]) * std::sqrt(0.5F));
    };
}

Shape Arc(float radius, float from, float to) {
    return [=](Vec2 p) {
        const float middle = (from + to) / 2;
        const float reach = std::abs(to - from) / 2;
        // Measured from the middle, so that clamping picks the nearer end: an arc from 30 to 90
        // has a reach of 30 about 60, and a point at 120 gets the end at 90.
        const float angle = engine::SignedDegrees(engine::Atan2(p.x, p.y) * engine::kRadToDeg - middle);
        return glm::distance(p, Turned({0, radius}, middle + engine::Clamp(angle, -reach, reach)));
    };
}

Shape Star(int tips, float outer, float inner) {
    Points points{{0, outer}};
    for (int i = 1; i < tips * 2; ++i) {
        points.push_back(Turned({0, i % 2 == 0 ? outer : inner}, 180.0F * i / tips));
    }
    return Polygon(points);
}

Shape Union(std::vector<Shape> shapes) {
    return [shapes = std::move(shapes)](Vec2 p) {
        float nearest = kFar;
        for (const Shape& shape : shapes) {
            nearest = std::min(nearest, shape(p));
        }
        return nearest;
    };
}

Shape ReadFigure(const Value& description) {
    if (const Value* radius = description.Find("circle")) {
        return [r = radius->AsFloat()](Vec2 p) { return glm::length(p) - r; };
    }
    if (const Value* size = description.Find("box")) {
        return Box(Read<Vec2>(*size), Read(description, "round", Vec4()), Read(description, "chamfer", Vec4()));
    }
    if (const Value* points = description.Find("polygon")) {
        return Polygon(ReadPoints(*points));
    }
    if (const Value* points = description.Find("line")) {
        // A line has no inside, so its width comes from `grow` or `stroke`: a `grow` of 2 makes it
        // 4 wide.
        return [line = ReadPoints(*points)](Vec2 p) { return DistanceToLine(line, p); };
    }
    if (const Value* arc = description.Find("arc")) {
        const auto numbers = Read<Vec3>(*arc);
        return Arc(numbers[0], numbers[1], numbers[2]);
    }
    if (const Value* star = description.Find("star")) {
        const auto numbers = Read<Vec3>(*star);
        return Star(static_cast<int>(numbers[0]), numbers[1], numbers[2]);
    }
    if (const Value* list = description.Find("shapes")) {
        std::vector<Shape> shapes;
        std::ranges::transform(list->items(), std::back_inserter(shapes), ReadShape);
        return Union(shapes);
    }
    return [](Vec2) { return -kFar; };
}

Shape Reshaped(Shape shape, const Value& description) {
    if (const float grow = Read(description, "grow", 0.0F); grow != 0) {
        // The closure holds a copy of the earlier `shape`, so assigning to the variable does not
        // make it call itself.
        shape = [=](Vec2 p) { return shape(p) - grow; };
    }
    if (const float width = Read(description, "stroke", 0.0F); width > 0) {
        shape = [=](Vec2 p) { return std::abs(shape(p)) - width / 2; };
    }
    if (const Value* cut = description.Find("cut")) {
        shape = [shape, hole = ReadShape(*cut)](Vec2 p) { return std::max(shape(p), -hole(p)); };
    }
    if (const Vec2 warp = Read(description, "warp", Vec2()); warp[1] > 0) {
        // The offset samples another stretch of noise than `Paint` does, so a ragged edge and its
        // clouds do not follow each other.
        shape = [=](Vec2 p) { return shape(p) + warp[0] * CloudNoise(p + 500.0F, warp[1]); };
    }
    return shape;
}

Shape Placed(Shape shape, const Value& description) {
    const Vec2 scale = Read(description, "scale", Vec2(1));
    const float turn = Read(description, "turn", 0.0F);
    const Vec2 at = Read(description, "at", Vec2());
    // The point goes back through the steps in reverse. The smaller scale then turns the result
    // into pixels again: a circle of radius 5 at scale 2, seen from (12, 0), gives (6 - 5) * 2 =
    // 2.
    shape = [=](Vec2 p) { return shape(Turned(p - at, -turn) / scale) * std::min(scale.x, scale.y); };

    for (const char axis : Read<std::string>(description, "mirror", "")) {
        if (axis != 'x' && axis != 'y') {
            description.Fail("a shape is mirrored in x, y or xy");
        }
        // Comes after `at`, so it reflects about the centre and not the shape's own middle. With
        // "xy" the second pass mirrors the pair, for four copies.
        shape = Union({shape, [=](Vec2 p) { return shape(axis == 'x' ? Vec2(-p.x, p.y) : Vec2(p.x, -p.y)); }});
    }
    const int count = Read(description, "repeat", 1);
    std::vector<Shape> copies{shape};
    for (int i = 1; i < count; ++i) {
        // Each copy is evaluated for each point: "xy" with 6 repeats calls the figure 24 times.
        copies.emplace_back([=](Vec2 p) { return shape(Turned(p, 360.0F * i / count)); });
    }
    return Union(copies);
}

}  // namespace

Shape ReadShape(const Value& description) {
    description.AllowKeys({"circle", "box", "round", "chamfer", "polygon", "line", "arc", "star", "shapes", "grow",
                           "stroke", "cut", "warp", "scale", "turn", "at", "mirror", "repeat", "paint"});
    return Placed(Reshaped(ReadFigure(description), description), description);
}

float CloudNoise(Vec2 point, float size) {
    float sum = 0;
    for (const float frequency : {1.0F, 2.03F, 4.11F, 8.2F}) {
        const Vec2 p = (point / size + 37.3F) * frequency;
        // Finer noise counts for less: at size 40, features of about 40, 20, 10 and 5 weigh 1,
        // 0.49, 0.24 and 0.12. `size` is a divisor, so callers test that it is above 0.
        sum += (engine::PerlinNoise(p.x, p.y) * 2 - 1) / frequency;
    }
    return sum;
}

}  // namespace assetgen
