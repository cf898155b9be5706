#pragma once

#include "engine/camera/virtual_camera.h"
#include "engine/prelude.h"

/// Moves its camera by shares of the size of what it follows, so that one view suits every jet.
class CamrigBoundsOffsetExtention final : public engine::CameraExtension {
public:
    float forward = -0.5F;  ///< Of its largest dimension.
    float side = 0;         ///< Of its width.

    static void Describe(engine::TypeBuilder<CamrigBoundsOffsetExtention>& type);

private:
    void AfterStage(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                    float seconds) override;

    engine::Vec3 m_size;
};

/// Lets its camera give a little as the device is turned. It holds still during blends, and without a gyroscope it
/// does nothing.
class AbstractCamrigGyroExtention : public engine::CameraExtension {
public:
    float smooth = 1;  ///< How fast it follows, in 1/s.
    float powerXAxis = 1;
    float powerYAxis = 1;
    float powerZAxis = 1;

    static void Describe(engine::TypeBuilder<AbstractCamrigGyroExtention>& type);

private:
    void AfterStage(engine::VirtualCamera& camera, engine::CameraStage stage, engine::CameraState& state,
                    float seconds) override;

    /// The degrees about each axis for one radian a second at power 1.
    virtual engine::Vec3 Response(const engine::CameraState& state) const = 0;
    virtual void Apply(const engine::Vec3& angles, engine::CameraState& state) const = 0;

    engine::Vec3 m_angles;
};

/// Shifts the camera across its line of sight.
class CamrigGyroPositionExtention final : public AbstractCamrigGyroExtention {
    engine::Vec3 Response(const engine::CameraState& state) const override;
    void Apply(const engine::Vec3& angles, engine::CameraState& state) const override;
};

/// Tilts the camera.
class CamrigGyroRotationExtention final : public AbstractCamrigGyroExtention {
    engine::Vec3 Response(const engine::CameraState& /*state*/) const override { return {-1, -1, 1}; }
    void Apply(const engine::Vec3& angles, engine::CameraState& state) const override;
};
