#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "presentation/hud/flight_path.h"

namespace engine {
class Animator;
}

/// Keeps its element over a point of the world. Without an anchor the element stays where it is.
class UIScreenSpaceTransformAnchorContainer final : public engine::Component {
public:
    enum class SyncRotationMode {
        dontSync,
        world,  ///< Level with the horizon.
        anchor,
        anchorRoot,
    };
    friend auto EnumNames(SyncRotationMode /*mode*/) { return std::array{"dontSync", "world", "anchor", "anchorRoot"}; }

    engine::Ref<engine::Node> anchor;
    engine::Vec3 offset;
    engine::Vec3 boundsOffset;     ///< In half sizes of the meshes of the anchor that it started with.
    bool localOffsetMode = false;  ///< Both offsets turn with the anchor.
    bool clampPositionByRectBorders = false;
    bool fastMode = true;  ///< Takes the canvas to fill the screen.
    SyncRotationMode syncRotation = SyncRotationMode::dontSync;
    bool onScreen = false;  ///< Kept up only while it clamps.

    static void Describe(engine::TypeBuilder<UIScreenSpaceTransformAnchorContainer>& type);

private:
    void OnCreated() override { m_canvas = FindInParents<engine::Canvas>(); }
    void OnStarted() override;
    void OnLateFrame() override;
    void Place(const engine::Camera& camera);
    void Turn(const engine::Camera& camera);

    engine::Vec3 m_extents;
    engine::Ref<engine::Canvas> m_canvas;
};

/// Sends the container beside it far along a body's flight path.
class UIVelocityDirectionController final : public engine::Component {
public:
    static void Describe(engine::TypeBuilder<UIVelocityDirectionController>& type);

private:
    void OnCreated() override { m_container = Find<UIScreenSpaceTransformAnchorContainer>(); }
    void OnPhysicsStep() override { m_path.Record(*m_rigidbody); }
    void OnLateFrame() override;

    engine::Ref<engine::Rigidbody> m_rigidbody;
    engine::Ref<UIScreenSpaceTransformAnchorContainer> m_container;
    VorunGames::UI::FlightPath m_path;
};

/// Tells the animator beside it whether the container's point is in view.
class UIMarkerController final : public engine::Component {
public:
    static constexpr std::string_view ON_SCREEN = "OnScreen";

private:
    void OnCreated() override;
    void OnLateFrame() override;

    engine::Ref<engine::Animator> m_animator;
    engine::Ref<UIScreenSpaceTransformAnchorContainer> m_container;
};

/// Metres to a point that stands for a direction.
inline constexpr float kDirectionDistance = 1'000'000;
