#pragma once

#include <optional>

#include "engine/prelude.h"

namespace VorunGames::UI::Grid {

class IGridElementHandler {
public:
    virtual ~IGridElementHandler() = default;
    /// Each frame. The row stands for the value `gridElementId * gridValueStep`.
    virtual void OnGridElementData(int gridElementId, float gridValueStep) = 0;
};

class IGridValueProvider {
public:
    virtual ~IGridValueProvider() = default;
    virtual float Value() const = 0;
    virtual void SetValue(float value) = 0;
};

class IGridSpacingProvider {
public:
    virtual ~IGridSpacingProvider() = default;
    /// Canvas units between rows.
    virtual float Spacing() const = 0;
    virtual void SetSpacing(float spacing) = 0;
};

/// An endless scale made of a few rows, which move down as the value grows and are renumbered as they wrap around.
/// With an odd number of rows the value lies at the container's origin; with an even one, half a row above.
class UIGrid final : public engine::Component, public IGridValueProvider, public IGridSpacingProvider {
public:
    /// Of the value, between rows.
    float gridStep = 1;
    /// The children of each are its rows.
    engine::Ref<engine::Node> graphicsContainer;
    engine::Ref<engine::Node> textsContainer;

    static void Describe(engine::TypeBuilder<UIGrid>& type);

    float Value() const override { return m_value; }
    void SetValue(float value) override { m_value = value; }
    float Spacing() const override { return m_spacing; }
    void SetSpacing(float spacing) override { m_spacing = spacing; }

private:
    struct Row {
        engine::Ref<engine::Node> node;
        std::vector<engine::Ref<IGridElementHandler>> handlers;
    };
    using Rows = std::optional<std::vector<Row>>;

    void OnStarted() override;
    void OnFrame() override;

    static Rows RowsOf(const engine::Ref<engine::Node>& container);
    void Scroll(const Rows& rows) const;
    void Number(const Row& row, int index, int id) const;

    float m_value = 0;
    float m_spacing = 10;
    Rows m_graphicElements;
    Rows m_textElements;
};

/// Spaces the grid on its node so that its values are degrees of the main camera's view.
class UIGridFOVController final : public engine::Component {
    void OnFrame() override;
};

}  // namespace VorunGames::UI::Grid
