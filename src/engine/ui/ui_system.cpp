/*
 * Walks the canvases from back to front, both to draw them and to find what a touch hits, so that
 * the two agree on what lies on top. Walk sorts the layers and WalkFrom descends into each,
 * handing node and placement to a visitor. Touches go from Run through Raycast to the router;
 * drawing collects triangles in a batch of its own, which DrawOverlay then appends to the given
 * one.
 */
#include "engine/ui/ui_system.h"

#include "engine/render/screen.h"
#include "engine/ui/brush.h"
#include "engine/ui/graphic.h"

namespace engine {
namespace {

/// How far a text may reach beyond its rectangle and still be drawn, in heights of the screen.
constexpr float kCullMargin = 0.5F;

// Walk starts from each layer separately, so WalkFrom must pass over it below its parent, or it
// would be visited twice.
bool IsLayer(const Canvas& canvas) {
    return canvas.overrideSorting || canvas.isRoot();
}

template <class Visitor>
void WalkFrom(const Node& node, const Placement& placement, const Visitor& visit) {
    // Returning here leaves out the whole branch, not just this node.
    if (placement.purpose == Placement::Purpose::Drawing ? placement.tint.a <= 0 : !placement.blocksInput) {
        return;
    }
    visit(node, placement);
    for (const auto& child : node.ownedChildren()) {
        const Canvas* canvas = FindExact<Canvas>(*child);
        // A disabled canvas hides its branch; an enabled one that is no layer is visited in place,
        // like any other child.
        if (child->activeSelf() && (canvas == nullptr || (canvas->enabled() && !IsLayer(*canvas)))) {
            WalkFrom(*child, placement.Below(*child), visit);
        }
    }
}

bool StopsPointers(const Component& component) {
    const auto* graphic = dynamic_cast<const Graphic*>(&component);
    // A graphic is judged by its own flags alone, even if it is a pointer handler as well.
    return graphic != nullptr ? graphic->enabled() && graphic->blocksInput : PointerRouter::Listens(component);
}

}  // namespace

UiSystem::UiSystem() {
    Service<RenderSystem>().AddOverlay(this);
}

template <class Visitor>
void UiSystem::Walk(Placement::Purpose purpose, const Visitor& visit) {
    // The root's mode decides first, and the sort order only among equal modes.
    const auto depth = [](const Ref<Canvas>& canvas) { return std::pair(canvas->root().mode, canvas->sortOrder); };
    m_layers.clear();
    for (const Ref<Canvas>& canvas : m_canvases) {
        if (IsLayer(*canvas)) {
            // The upper bound puts a canvas behind its equals in the list, so of two with the same
            // depth the one enabled later is in front.
            m_layers.insert(std::ranges::upper_bound(m_layers, depth(canvas), {}, depth), canvas);
        }
    }
    for (const Ref<Canvas>& canvas : m_layers) {
        if (const std::optional<Placement> placement = PlacementOf(canvas->node(), purpose)) {
            WalkFrom(canvas->node(), *placement, visit);
        }
    }
}

Ref<Node> UiSystem::Raycast(const Vec2& point) {
    Ref<Node> topmost;
    Walk(Placement::Purpose::Touching, [&](const Node& node, const Placement& placement) {
        for (const auto& component : node.components()) {
            // Each hit replaces the one before, so the last in drawing order wins.
            if (placement.raycast && StopsPointers(*component) && placement.Contains(point)) {
                topmost = component->node();
            }
        }
    });
    return topmost;
}

void UiSystem::Run(Stage stage) {
    if (stage == Stage::Pointer) {
        for (const Touch& touch : Service<Input>().touches()) {
            // Moves can be frequent and need no target, so they are spared the walk.
            m_router.Route(touch, touch.phase == Touch::Phase::Move ? nullptr : Raycast(touch.position));
        }
    }
}

void UiSystem::DrawOverlay(TriangleBatch& batch) {
    const auto drawAll = [this] {
        m_batch.Clear();
        Walk(Placement::Purpose::Drawing, [this](const Node& node, const Placement& at) { Draw(node, at); });
    };
    if (!m_atlas) {
        m_atlas.emplace();
    }
    drawAll();
    // An overflow shows only once the glyphs have been asked for. The reset makes the patches
    // already in the batch useless, so everything is drawn again, into an atlas that holds this
    // pass's glyphs alone. There is no third pass.
    if (m_atlas->overflowed()) {
        m_atlas->Reset();
        drawAll();
    }
    batch.AppendRegrouped(m_batch);
}

void UiSystem::Draw(const Node& node, const Placement& placement) {
    for (const auto& component : node.components()) {
        const auto* graphic = dynamic_cast<const Graphic*>(component.get());
        if (graphic == nullptr || !graphic->enabled()) {
            continue;
        }
        const Color color = placement.tint * graphic->color.WithAlpha(graphic->color.a * graphic->opacity);
        // On a screen 1080 high, a rectangle may lie up to 540 outside and still be drawn.
        if (color.a > 0 && placement.IsInView(kCullMargin * Screen::height())) {
            Brush brush(m_batch, *m_atlas, placement, color);
            graphic->Draw(brush);
        }
    }
}

}  // namespace engine
