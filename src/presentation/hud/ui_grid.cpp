/*
 * Scrolls a fixed set of rows to show an endless scale. OnStarted collects the rows of both
 * containers once, and OnFrame places and numbers them from m_value, gridStep and m_spacing.
 * Number passes each row's id to the handlers found below it. UIGridFOVController feeds the
 * spacing from the camera's field of view.
 */
#include "presentation/hud/ui_grid.h"

#include "engine/render/camera.h"
#include "engine/ui/canvas.h"

namespace VorunGames::UI::Grid {

using engine::Node;
using engine::Ref;

void UIGrid::Describe(engine::TypeBuilder<UIGrid>& type) {
    type.Field("value", &UIGrid::m_value)
        .Field("gridStep", &UIGrid::gridStep)
        .Field("graphicsContainer", &UIGrid::graphicsContainer)
        .Field("textsContainer", &UIGrid::textsContainer)
        .Field("spacing", &UIGrid::m_spacing);
}

void UIGrid::OnStarted() {
    m_graphicElements = RowsOf(graphicsContainer);
    m_textElements = RowsOf(textsContainer);
}

void UIGrid::OnFrame() {
    Scroll(m_graphicElements);
    Scroll(m_textElements);
}

// No container gives an empty optional, on which Scroll fails; a container without children gives
// an empty list, which Scroll passes over. Children added after the start are not picked up.
UIGrid::Rows UIGrid::RowsOf(const Ref<Node>& container) {
    if (!container) {
        return {};
    }
    std::vector<Row> rows;
    for (const Ref<Node>& child : container->ChildSnapshot()) {
        rows.push_back({child, child->FindAllInChildren<IGridElementHandler>()});
    }
    return rows;
}

void UIGrid::Scroll(const Rows& rows) const {
    if (!rows) {
        engine::Fail("UIGrid trying to update grid elements when m_elements array is null.");
    }
    const int count = static_cast<int>(rows->size());
    const auto length = static_cast<float>(count);
    const float scrolled = m_value / gridStep - 0.5F;
    for (int index = 0; const Row& row : *rows) {
        if (!row.node) {
            engine::Fail(
                "UIGrid trying to update grid element when one of m_elements array elements is null (null element "
                "index {}).",
                index);
        }
        // With value 20, gridStep 10, spacing 10 and 4 rows, scrolled is 1.5. Row 0 has offset
        // -1.5, which repeats to 2.5 and puts it 5 units up.
        const float offset = static_cast<float>(index) - scrolled;
        row.node->SetLocalPosition(engine::kUp * (engine::Repeat(offset, length) - length / 2) * m_spacing);

        const int centred = index - count / 2;
        // The ceiling counts how often the row has wrapped. In the same example row 0 gets -2 + 4
        // * ceil(0.375) = 2, which stands for 20. Position and id must use the same offset, or a
        // row would jump without being renumbered.
        const double id = centred + static_cast<double>(count) * std::ceil(-offset / length);
        // Converting a double outside int's range is undefined, so such an id becomes the lowest
        // int. NaN ends there too, as it fails the comparison.
        const bool fits = std::abs(id) <= std::numeric_limits<int>::max();
        Number(row, index++, fits ? static_cast<int>(id) : std::numeric_limits<int>::min());
    }
}

void UIGrid::Number(const Row& row, int index, int id) const {
    for (std::size_t handler = 0; handler < row.handlers.size(); ++handler) {
        if (!row.handlers[handler]) {
            engine::Fail(
                "UIGrid trying to update grid element when one of m_handlers array elements is null (grid element "
                "index {}, handler element index + {}).",
                index, handler);
        }
        row.handlers[handler]->OnGridElementData(id, gridStep);
    }
}

void UIGridFOVController::OnFrame() {
    if (const Ref<engine::Camera> camera = engine::Camera::Main()) {
        UIGrid& grid = *Find<UIGrid>();
        // A reference height of 1080, a field of view of 60 and a gridStep of 10 give 180 canvas
        // units between rows. Without a main camera the last spacing stays.
        grid.SetSpacing(FindInParents<engine::CanvasScaler>()->referenceResolution.y / camera->fieldOfView *
                        grid.gridStep);
    }
}

}  // namespace VorunGames::UI::Grid
