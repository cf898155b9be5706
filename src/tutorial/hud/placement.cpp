/*
 * Places and shapes HUD layers: it holds a canvas layer at a distance from the camera, copies the
 * main camera's field of view and shakes nodes with noise. The first two run after the camera rig
 * and the shake in the ordinary frame step. They work apart from each other and share no state.
 */
#include "tutorial/hud/placement.h"

#include "engine/core/noise.h"
#include "engine/render/camera.h"
#include "engine/ui/canvas.h"
#include "engine/ui/rect_transform.h"
#include "foundation/execution_order.h"

using engine::Camera;
using engine::Vec3;

void UIWorldDepthContainer::Describe(engine::TypeBuilder<UIWorldDepthContainer>& type) {
    // Behind the camera rig, or the layer would trail the view by a frame.
    type.ExecutionOrder(VorunGames::Order::kAfterCameraRig)
        .Field("distance", &UIWorldDepthContainer::distance)
        .Field("forceUpdate", &UIWorldDepthContainer::forceUpdate)
        .Field("scale", &UIWorldDepthContainer::m_scale);
}

void UIWorldDepthContainer::OnLateFrame() {
    if (forceUpdate) {
        const Camera& camera = *FindInParents<engine::Canvas>()->camera();
        node().SetPose(camera.node().position() + camera.node().forward() * distance, camera.node().rotation());
        // For a given field of view the scale grows in step with the distance: at 200 metres it is
        // twice that at 100, so the layer covers the same part of the view. The absolute value
        // keeps it positive for a negative distance.
        m_scale = std::abs(distance) * engine::Atan(engine::kRadToDeg * camera.fieldOfView) * MOD;
    }
    Find<engine::RectTransform>()->size = engine::RectOf(*m_worldCanvasScaller).size();
    node().SetLocalScale(m_worldCanvasScaller->localScale() * m_scale);
}

void UICameraDepthOfFieldSync::Describe(engine::TypeBuilder<UICameraDepthOfFieldSync>& type) {
    type.ExecutionOrder(VorunGames::Order::kAfterCameraRig);
}

void UICameraDepthOfFieldSync::OnLateFrame() {
    Find<Camera>()->fieldOfView = Camera::Main()->fieldOfView;
}

void UITransformNoise::Describe(engine::TypeBuilder<UITransformNoise>& type) {
    type.Field("local", &UITransformNoise::local)
        .Field("positionPower", &UITransformNoise::positionPower)
        .Field("positionSpeed", &UITransformNoise::positionSpeed)
        .Field("rotationPower", &UITransformNoise::rotationPower)
        .Field("rotationSpeed", &UITransformNoise::rotationSpeed)
        .Field("master", &UITransformNoise::master);
}

void UITransformNoise::OnEnabled() {
    m_initPosition = local ? node().localPosition() : node().position();
    m_initRotation = local ? node().localEulerAngles() : node().eulerAngles();
}

void UITransformNoise::OnStarted() {
    m_seed = engine::Random::Integer(0, 99'999);
}

void UITransformNoise::OnFrame() {
    if (master == 0) {
        return;
    }
    // Time is summed up in steps, so a change of speed alters the pace without a jump. At a
    // `master` of 0 both sums stand still too.
    m_rotationTime += engine::Clock::Delta() * rotationSpeed;
    m_positionTime += engine::Clock::Delta() * positionSpeed;
    const Vec3 position = m_initPosition + positionPower * Noise(m_positionTime);
    const engine::Quat rotation = engine::Euler(m_initRotation + rotationPower * Noise(m_rotationTime));
    if (local) {
        node().SetLocalPosition(position);
        node().SetLocalRotation(rotation);
    } else {
        node().SetPose(position, rotation);
    }
}

Vec3 UITransformNoise::Noise(float time) const {
    // Perlin noise runs from about 0 to 1, so taking off a half centres it: a power of 2 moves the
    // node up to 1 either way. The starts 0, 50 and 100 keep the axes from moving alike, and the
    // seed does so for separate nodes.
    const auto axis = [&](int start) {
        return engine::PerlinNoise(time + static_cast<float>(start + m_seed), 0) - 0.5F;
    };
    return Vec3(axis(0), axis(50), axis(100)) * master;
}
