#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "engine/core/geometry.h"
#include "presentation/hud/flight_path.h"
#include "presentation/hud/ui_world_to_screen.h"

namespace VorunGames::UI {

/// Keeps its element over its hub's aircraft, or over a point at an offset from that.
class UIScreenSpaceAnchor final : public Controls::AbstractControlTargetHandler {
public:
    enum class SyncPositionMode { dontSync, sync };
    friend auto EnumNames(SyncPositionMode /*mode*/) { return std::array{"dontSync", "sync"}; }

    enum class SyncRotationMode {
        dontSync,
        world,   ///< Level with the horizon.
        anchor,  ///< As the aircraft is seen.
    };
    friend auto EnumNames(SyncRotationMode /*mode*/) { return std::array{"dontSync", "world", "anchor"}; }

    engine::Vec3 worldOffset;
    /// In half sizes of the aircraft's geometry.
    engine::Vec3 boundsOffset;
    /// Both offsets turn with the aircraft.
    bool localOffsetMode = false;
    SyncPositionMode syncPosition = SyncPositionMode::dontSync;
    SyncRotationMode syncRotation = SyncRotationMode::dontSync;
    /// The aircraft that was bound last.
    engine::Ref<engine::Node> anchor;

    static void Describe(engine::TypeBuilder<UIScreenSpaceAnchor>& type);

private:
    void OnCreated() override;
    void OnLateFrame() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& /*target*/) override { SetEnabled(false); }

    engine::Vec3 Offset();
    void TurnWithAnchor();

    engine::Ref<IWorldToScreenProvider> m_worldToScreenProvider;
    engine::Ref<engine::Node> m_geometryLabel;
    engine::Bounds m_bounds;
};

/// Sends the anchor on its node far along the aircraft's flight path.
class UIVelocityDirection final : public Controls::AbstractControlTargetHandler {
public:
    static void Describe(engine::TypeBuilder<UIVelocityDirection>& type);

private:
    void OnPhysicsStep() override;
    void OnLateFrame() override;
    void OnControlTargetSet(const engine::Ref<engine::Node>& target) override;
    void OnControlTargetBreak(const engine::Ref<engine::Node>& target) override;

    FlightPath m_path;
    engine::Ref<engine::Rigidbody> m_rigidbody;
};

}  // namespace VorunGames::UI
