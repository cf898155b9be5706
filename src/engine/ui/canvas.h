#pragma once

#include "engine/render/camera.h"
#include "engine/ui/placement.h"

namespace engine {

/// The surface that the interface below this node is drawn on, in hierarchy order. Every canvas is drawn at the
/// window's full resolution, over the finished picture of the world.
class Canvas final : public Component {
public:
    /// In the order in which they are drawn.
    enum class Mode {
        World,    ///< Where its node is, as `camera` sees it, with the size of its RectTransform.
        Camera,   ///< Over the screen while `camera` is enabled; its node turns with the camera.
        Overlay,  ///< Over the screen.
    };
    friend auto EnumNames(Mode) { return std::array{"world", "camera", "overlay"}; }

    Mode mode = Mode::Overlay;
    int sortOrder = 0;

    /// Makes a canvas inside another take its own place by `sortOrder`, free of the masks above it.
    bool overrideSorting = false;

    static void Describe(TypeBuilder<Canvas>& type);

    /// The one it was given, or else that of its root, or else the main camera.
    Ref<Camera> camera() const;
    void SetCamera(const Ref<Camera>& camera) { m_camera = camera; }

    /// The outermost canvas around this one. A canvas in the world is always its own.
    const Canvas& root() const;
    bool isRoot() const { return &root() == this; }

    /// That of a root canvas over the screen is the screen, in canvas units and centred on the origin.
    Rect rect() const;

    /// Screen pixels to a canvas unit.
    float scaleFactor() const;

    /// Where a screen point lies on this canvas; the origin if it lies nowhere on it.
    Vec2 ScreenToLocal(const Vec2& point) const;

    /// Nothing while the camera that it needs is missing or disabled.
    std::optional<Placement> RootPlacement(Placement::Purpose purpose) const;

    void OnEnabled() override;
    void OnLateFrame() override;
    void OnDisabled() override;

private:
    Ref<Camera> m_camera;
};

/// Scales a root canvas with the window, so that the reference rectangle is always wholly in view and the canvas
/// grows beyond it along one axis.
class CanvasScaler final : public Component {
public:
    Vec2 referenceResolution{1280, 720};

    static void Describe(TypeBuilder<CanvasScaler>& type);

    float scaleFactor() const;

    void CheckContent() override;
};

/// While it is enabled, pointers reach what lies below its node. Without one above it, nothing can be touched.
class Raycaster final : public Component {};

}  // namespace engine
