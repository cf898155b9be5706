#pragma once

#include "engine/ui/text.h"
#include "presentation/hud/ui_grid.h"

namespace VorunGames::UI::Grid {

/// Writes its row's value into the text on its node.
class UIGridTextElement final : public engine::Component, public IGridElementHandler {
public:
    std::string format = "{0:0}";

    static void Describe(engine::TypeBuilder<UIGridTextElement>& type);

    void OnGridElementData(int gridElementId, float gridValueStep) override;

private:
    void OnStarted() override;

    engine::Ref<engine::Text> m_text;
    int m_currentGridElementId = std::numeric_limits<int>::max();
    float m_currentGridValueStep = std::numeric_limits<float>::max();
};

/// Shows the group on its node only in rows whose number has a certain sign.
class UIGridGameObjectSwitcherElement final : public engine::Component, public IGridElementHandler {
public:
    enum class ActivationMode { zero, positive, negative };
    friend auto EnumNames(ActivationMode /*mode*/) { return std::array{"zero", "positive", "negative"}; }

    ActivationMode mode = ActivationMode::zero;
    bool invert = false;

    static void Describe(engine::TypeBuilder<UIGridGameObjectSwitcherElement>& type);

    void OnGridElementData(int gridElementId, float gridValueStep) override;

private:
    int m_currentGridElementId = std::numeric_limits<int>::max();
};

}  // namespace VorunGames::UI::Grid
