#pragma once

#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

class DrawList;

/// A component that cameras see. When it comes into the view of any or leaves that of all, the components of its node
/// hear OnVisibilityChanged. That is worked out the same way whether or not a picture is made.
class Renderer : public Component {
public:
    /// As of the last frame.
    bool isVisible() const { return m_visible; }

    virtual Bounds worldBounds() const = 0;
    virtual bool IsSeenFrom(const View& view) const { return view.Sees(worldBounds()); }

    /// For each camera that sees it, and only when a picture is made: it must change nothing that the game can notice.
    virtual void Draw(const View& view, DrawList& list) = 0;

    /// Likewise, for each camera that draws shadows, since what is out of sight can still cast one.
    virtual void DrawShadow(const View& /*view*/, float /*shadowDistance*/, DrawList& /*list*/) {}

    /// A subclass that overrides these calls them.
    void OnEnabled() override;
    void OnDisabled() override;

private:
    friend class RenderSystem;

    void SetVisible(bool visible);

    bool m_visible = false;
    bool m_listed = false;
};

}  // namespace engine
