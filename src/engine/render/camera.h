#pragma once

#include "engine/core/color.h"
#include "engine/render/view.h"
#include "engine/scene/component.h"

namespace engine {

/// What lies behind all that a camera draws: the sky (or, without one, its background colour), that colour, or the
/// picture of the cameras before it.
enum class CameraClear { Sky, Color, Depth };

inline auto EnumNames(CameraClear /*clear*/) {
    return std::array{"sky", "color", "depth"};
}

/// Looks along its node's z axis and fills the whole screen.
class Camera final : public Component {
public:
    /// The enabled camera with the tag "MainCamera", or else the first to draw. Empty when none is enabled.
    static Ref<Camera> Main();

    static void Describe(TypeBuilder<Camera>& type);

    float fieldOfView = View::Lens().fieldOfView;  ///< From the bottom of the screen to its top.
    float nearClip = View::Lens().nearClip;
    float farClip = View::Lens().farClip;
    LayerMask cullingMask = LayerMask::All();
    CameraClear clear = CameraClear::Sky;
    Color background{0, 0, 0};
    int order = 0;  ///< Lower draws first.

    View view() const;

    /// Screen pixels from the bottom left, and in z the depth in metres, negative behind the camera.
    Vec3 WorldToScreen(const Vec3& point) const { return view().WorldToScreen(point); }
    Ray ScreenRay(const Vec2& point) const { return view().ScreenRay(point); }

    void OnCreated() override;
};

}  // namespace engine
