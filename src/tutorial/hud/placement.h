#pragma once

#include "engine/prelude.h"
#include "foundation/execution_order.h"

/// A layer of a world canvas, as large as the node "Canvas Scaler" below its root. At 100 metres it has that one's
/// scale.
class UIWorldDepthContainer final : public engine::Component {
public:
    static constexpr std::string_view CANVAS_PATH = "Canvas Scaler";
    static constexpr float MOD = 0.00636797F;

    float distance = 1;
    bool forceUpdate = false;  ///< Holds it in front of the camera. Otherwise its pose and `scale` are as authored.

    static void Describe(engine::TypeBuilder<UIWorldDepthContainer>& type);

private:
    void OnCreated() override { m_worldCanvasScaller = node().root().FindChild(CANVAS_PATH); }
    void OnLateFrame() override;

    engine::Ref<engine::Node> m_worldCanvasScaller;
    float m_scale = 0;
};

/// Makes its node a root of the scene before anything else is created. So an aircraft, which has to be one, can be
/// authored in one template with the HUD that refers to it.
class RootOnCreation final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<RootOnCreation>& type) { type.ExecutionOrder(VorunGames::Order::kFirst); }

private:
    void OnCreated() override { node().SetParent(nullptr); }
};

/// Gives the camera beside it the main camera's field of view.
class UICameraDepthOfFieldSync final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UICameraDepthOfFieldSync>& type);

private:
    void OnLateFrame() override;
};

/// Shakes its node about the pose that it had when this was enabled. Each power is the full width of the shake.
class UITransformNoise final : public engine::Component {
public:
    bool local = false;
    engine::Vec3 positionPower;
    float positionSpeed = 0;
    engine::Vec3 rotationPower;
    float rotationSpeed = 0;
    float master = 1;  ///< At 0 the node stays where it is.

    static void Describe(engine::TypeBuilder<UITransformNoise>& type);

private:
    void OnEnabled() override;
    void OnStarted() override;
    void OnFrame() override;
    engine::Vec3 Noise(float time) const;

    int m_seed = 0;
    engine::Vec3 m_initPosition;
    engine::Vec3 m_initRotation;
    float m_rotationTime = 0;
    float m_positionTime = 0;
};
