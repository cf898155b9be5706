#pragma once

#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A texture, or without one a plain rectangle, stretched over its node's rectangle.
class Picture final : public Graphic {
public:
    /// The way in which `fill` grows: from the left, or clockwise round from the top.
    enum class FillMode { Horizontal, Clockwise };
    friend auto EnumNames(FillMode) { return std::array{"horizontal", "clockwise"}; }

    Ref<Texture> texture;

    /// When positive, each quarter of the texture is a corner this large, and only the seams between them stretch.
    /// A sliced picture is filled by growing, and not round.
    float slice = 0;

    bool keepAspect = false;
    FillMode fillMode = FillMode::Horizontal;

    static void Describe(TypeBuilder<Picture>& type);

    /// How much of it is shown, in 0..1.
    float fill() const { return m_fill; }
    void SetFill(float fill) { m_fill = std::isnan(fill) ? 0 : Clamp01(fill); }

    void Draw(Brush& brush) const override;

private:
    float m_fill = 1;
};

}  // namespace engine
