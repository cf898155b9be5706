#pragma once

#include "engine/content/locale.h"
#include "engine/ui/graphic.h"
#include "engine/ui/text_layout.h"

namespace engine {

/// A label. It is aligned in its node's rectangle by the height of its capitals, and may reach beyond it.
class Text final : public Graphic {
public:
    enum class Align { Left, Center, Right };
    friend auto EnumNames(Align) { return std::array{"left", "center", "right"}; }

    enum class VerticalAlign { Bottom, Middle, Top };
    friend auto EnumNames(VerticalAlign) { return std::array{"bottom", "middle", "top"}; }

    /// What a line that is wider than the rectangle does.
    enum class Overflow { Show, Wrap, Shrink };
    friend auto EnumNames(Overflow) { return std::array{"show", "wrap", "shrink"}; }

    float size = 22;
    bool bold = false;
    bool mono = false;
    bool upperCase = false;
    float letterSpacing = 0;  ///< In ems.
    float lineHeight = 1.3F;  ///< In ems.
    float outline = 0;        ///< The opacity of a soft, dark rim that keeps it legible over the world.
    Align align = Align::Center;
    VerticalAlign verticalAlign = VerticalAlign::Middle;
    Overflow overflow = Overflow::Show;

    static void Describe(TypeBuilder<Text>& type);

    const std::string& text() const { return m_text; }
    void SetText(std::string_view text) { m_text = text; }

    /// Fills in a pattern such as "{0:0}/{1:0}"; see FormatText.
    void SetText(std::string_view pattern, std::initializer_list<double> values);

    /// The point of its rectangle that it keeps to, in 0..1 from the bottom left.
    Vec2 alignment() const { return Vec2(static_cast<int>(align), static_cast<int>(verticalAlign)) / 2.0F; }

    /// The room that it needs, in canvas units; when it wraps, at its present width.
    Vec2 PreferredSize() const;

    void Draw(Brush& brush) const override;

private:
    const TextLayout& LaidOut(float width) const;

    std::string m_text;
    mutable TextLayout m_layout;
};

/// Shows the text of a term in the Text on its node, while it is enabled.
class LocalizedText final : public Component {
public:
    static void Describe(TypeBuilder<LocalizedText>& type);

    const std::string& term() const { return m_term.key; }
    void SetTerm(std::string_view term);

    void CheckContent() override;
    void OnEnabled() override { Show(); }

private:
    const Term& authoredTerm() const { return m_term; }
    void SetAuthoredTerm(const Term& term) { SetTerm(term.key); }
    void Show() const;

    Term m_term;
};

}  // namespace engine
