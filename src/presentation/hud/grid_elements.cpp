/*
 * Updates the elements of a HUD grid from their id and the value step of the grid. One element
 * writes the product of the two as text, and the other shows or hides its group by the sign of the
 * id. Both remember the last data and skip repeats.
 */
#include "presentation/hud/grid_elements.h"

#include "engine/ui/group.h"

namespace VorunGames::UI::Grid {

void UIGridTextElement::Describe(engine::TypeBuilder<UIGridTextElement>& type) {
    type.Field("format", &UIGridTextElement::format);
}

void UIGridTextElement::OnStarted() {
    m_text = Find<engine::Text>();
    if (!m_text) {
        engine::Fail("UIGridTextElement trying to update component dependencies when m_text is null.");
    }
}

void UIGridTextElement::OnGridElementData(int gridElementId, float gridValueStep) {
    // The exact comparison of floats is enough, as it only has to recognise the same data coming
    // again.
    if (gridElementId == m_currentGridElementId && gridValueStep == m_currentGridValueStep) {
        return;
    }
    if (!m_text) {
        engine::Fail("UIGridTextElement trying to update text when m_text is null.");
    }
    m_currentGridElementId = gridElementId;
    m_currentGridValueStep = gridValueStep;
    // A step of 0.5 and an id of -3 give -1.5. The product is formed in double, so it is not
    // rounded to float.
    m_text->SetText(format, {static_cast<double>(gridValueStep) * gridElementId});
}

void UIGridGameObjectSwitcherElement::Describe(engine::TypeBuilder<UIGridGameObjectSwitcherElement>& type) {
    type.Field("mode", &UIGridGameObjectSwitcherElement::mode)
        .Field("invert", &UIGridGameObjectSwitcherElement::invert);
}

void UIGridGameObjectSwitcherElement::OnGridElementData(int gridElementId, float /*gridValueStep*/) {
    // The new id is stored and the old one compared in one go. A change of mode or invert
    // therefore shows only once a different id arrives.
    if (std::exchange(m_currentGridElementId, gridElementId) == gridElementId) {
        return;
    }
    const ActivationMode side = gridElementId > 0 ? ActivationMode::positive : ActivationMode::negative;
    // For an id of -2 the side is negative, so an element in that mode gets alpha 1, or 0 with
    // invert. An id of 0 matches the zero mode alone.
    const bool matches = mode == (gridElementId == 0 ? ActivationMode::zero : side);
    Find<engine::Group>()->alpha = matches != invert ? 1 : 0;
}

}  // namespace VorunGames::UI::Grid
