#pragma once

#include "engine/ui/rect_transform.h"

namespace engine {

/// Lines up the active children that have a RectTransform, late in every frame. It sets their anchors and positions.
/// A child with a Text and no size along the line takes what its text needs.
class Layout : public Component {
public:
    float spacing = 0;
    Vec2 padding;
    Vec2 align{0.5F};      ///< Where the children gather when there is room to spare, in 0..1 from the bottom left.
    bool stretch = false;  ///< Children are as thick as there is room across the line.
    bool share = false;    ///< Children divide the line's length equally.
    bool fit = false;      ///< Its own rectangle is as long as its children need.

    static void Describe(TypeBuilder<Layout>& type);

    void Arrange();

    void OnLateFrame() override { Arrange(); }

protected:
    explicit Layout(int axis) : m_axis(axis) {}

private:
    struct Item {
        Ref<RectTransform> rect;
        float length = 0;
    };

    /// Gathers the items, and gives the length that they need.
    float Measure(const Vec2& room);
    float LengthOf(const RectTransform& child) const;

    int m_axis;
    std::vector<Item> m_items;
};

/// From left to right.
class Row final : public Layout {
public:
    Row() : Layout(0) {}
};

/// From top to bottom.
class Column final : public Layout {
public:
    Column() : Layout(1) {}
};

}  // namespace engine
