#pragma once

#include "engine/render/render_system.h"
#include "engine/ui/atlas.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer_router.h"

namespace engine {

/// Draws the canvases and brings the pointers to them. In a frame that is neither drawn nor touched it does nothing.
class UiSystem final : public System, public Overlay {
public:
    UiSystem();

    void Add(Canvas& canvas) { m_canvases.emplace_back(canvas); }
    void Remove(Canvas& canvas) { std::erase(m_canvases, Ref<Canvas>(canvas)); }

    /// The topmost node that stops a pointer at that screen point, if any.
    Ref<Node> Raycast(const Vec2& point);

    void Run(Stage stage) override;
    void DrawOverlay(TriangleBatch& batch) override;

private:
    /// Visits every shown node of every canvas, from the back to the front.
    template <class Visitor>
    void Walk(Placement::Purpose purpose, const Visitor& visit);

    void Draw(const Node& node, const Placement& placement);

    std::vector<Ref<Canvas>> m_canvases;  ///< In the order in which they were enabled.
    std::vector<Ref<Canvas>> m_layers;
    PointerRouter m_router;
    std::optional<Atlas> m_atlas;
    TriangleBatch m_batch;
};

}  // namespace engine
