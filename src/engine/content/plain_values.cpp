/*
 * Parses authored scalars and lists into the core's value types and fails at the offending value
 * when its shape is wrong. The vector types share ReadVector, which rotations and list colours
 * build on. Curves and gradients pass their keys through KeyItems, which also keeps the times in
 * order.
 */
#include "engine/content/plain_values.h"

#include <charconv>

namespace engine {
namespace {

template <class Vector>
Vector ReadVector(const Value& value) {
    if (value.isScalar()) {
        return Vector(value.AsFloat());
    }
    if (std::ssize(value.items()) != Vector::length()) {
        value.Fail("expected {} numbers", Vector::length());
    }
    Vector vector;
    for (int axis = 0; axis < Vector::length(); ++axis) {
        vector[axis] = value.items()[axis].AsFloat();
    }
    return vector;
}

Color ReadHexColor(const Value& value) {
    // A colour without alpha becomes opaque: "#ff8800" turns into "#ff8800ff".
    const std::string text = value.AsText().size() == 7 ? value.AsText() + "ff" : value.AsText();
    std::uint32_t bits = 0;
    // from_chars stops at the first character that is no hex digit, so the end pointer must be
    // compared as well, or "#ff88zz00" would pass.
    if (text.size() != 9 || text.front() != '#' || std::from_chars(&text[1], &text[9], bits, 16).ptr != &text[9]) {
        value.Fail("expected a colour such as \"#ff8800\"");
    }
    // For 0xff8800ff the bytes are 255, 136, 0 and 255, giving about (1, 0.53, 0, 1).
    return Color::FromVector(Vec4(bits >> 24U, (bits >> 16U) & 255U, (bits >> 8U) & 255U, bits & 255U) / 255.0F);
}

/// The items of a key: its time, which must not lie before `earliest`, and what follows it.
const std::vector<Value>& KeyItems(const Value& key, std::size_t most, float& earliest) {
    if (key.items().size() < 2 || key.items().size() > most) {
        key.Fail("expected a key, [time, value]");
    }
    // Equal times pass, so two keys at one time can form a jump.
    if (key.items()[0].AsFloat() < earliest) {
        key.Fail("keys must be in order of time");
    }
    earliest = key.items()[0].AsFloat();
    return key.items();
}

}  // namespace

void ReadPlain(const Value& value, std::uint8_t& out) {
    // Checked before the cast, which would turn 256 into 0.
    if (value.AsInt() < 0 || value.AsInt() > 255) {
        value.Fail("expected a number from 0 to 255");
    }
    out = static_cast<std::uint8_t>(value.AsInt());
}

void ReadPlain(const Value& value, std::string& out) {
    out = value.isNull() ? std::string() : value.AsText();
}

void ReadPlain(const Value& value, Vec2& out) {
    out = ReadVector<Vec2>(value);
}

void ReadPlain(const Value& value, Vec3& out) {
    out = ReadVector<Vec3>(value);
}

void ReadPlain(const Value& value, Vec4& out) {
    out = ReadVector<Vec4>(value);
}

void ReadPlain(const Value& value, Quat& out) {
    out = Euler(ReadVector<Vec3>(value));
}

void ReadPlain(const Value& value, Color& out) {
    if (value.isScalar()) {
        out = ReadHexColor(value);
    } else {
        out = Color::FromVector(value.items().size() == 3 ? Vec4(ReadVector<Vec3>(value), 1) : ReadVector<Vec4>(value));
    }
}

void ReadPlain(const Value& value, Curve& out) {
    if (value.isScalar()) {
        out = Curve::Constant(value.AsFloat());
        return;
    }
    out = {};
    float time = -INFINITY;
    bool previousIsStraight = false;
    for (const Value& written : value.items()) {
        const std::vector<Value>& items = KeyItems(written, 4, time);
        Curve::Key key{time, items[1].AsFloat()};
        const bool straight = items.size() == 2;
        if (!straight) {
            key.inTangent = items[2].AsFloat();
            // With three items this is the same item as the slope in; with four it is the last
            // one.
            key.outTangent = items.back().AsFloat();
        }
        // A straight key's out tangent is known only once the next key is read, so it is filled in
        // here. Keys [0, 0] and [2, 1] both get the slope 0.5 on the side where they meet.
        // Authored tangents are kept, and keys at equal times are skipped, since the slope would
        // divide by zero.
        if (!out.keys.empty() && time > out.keys.back().time) {
            Curve::Key& previous = out.keys.back();
            const float slope = (key.value - previous.value) / (time - previous.time);
            previous.outTangent = previousIsStraight ? slope : previous.outTangent;
            key.inTangent = straight ? slope : key.inTangent;
        }
        out.keys.push_back(key);
        previousIsStraight = straight;
    }
}

void ReadPlain(const Value& value, Gradient& out) {
    out = {};
    const auto add = [&out](float time, const Color& color) {
        out.colorKeys.push_back({time, color});
        out.alphaKeys.push_back({time, color.a});
    };
    // A colour written as a list starts with a number, whereas a list of keys starts with another
    // list. A single colour becomes two equal keys, at 0 and 1.
    if (value.isScalar() || (!value.items().empty() && value.items().front().isScalar())) {
        add(0, Read<Color>(value));
        add(1, Read<Color>(value));
        return;
    }
    float time = -INFINITY;
    for (const Value& key : value.items()) {
        const auto color = Read<Color>(KeyItems(key, 2, time)[1]);
        add(time, color);
    }
}

}  // namespace engine
