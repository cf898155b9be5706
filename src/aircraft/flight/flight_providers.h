#pragma once

#include "engine/core/math.h"
#include "foundation/events/vorun_event.h"

// What a flight model is steered by, and what it reports. A throttle of 1 is full speed without the afterburner.

namespace VorunGames::Flight {

class IActualThrottleProvider {
public:
    virtual ~IActualThrottleProvider() = default;
    virtual float ActualThrottle() const = 0;
};

class IActualTorqueProvider {
public:
    virtual ~IActualTorqueProvider() = default;

    /// Pitch, yaw and roll, each in -1..1.
    virtual engine::Vec3 ActualTorque() const = 0;
};

class IVelocityProvider {
public:
    virtual ~IVelocityProvider() = default;
    virtual engine::Vec3 Velocity() const = 0;
    virtual engine::Vec3 LocalVelocity() const = 0;
};

class IThrottleProvider {
public:
    virtual ~IThrottleProvider() = default;
    virtual float Throttle() const = 0;
    virtual void SetThrottle(float throttle) = 0;
};

/// Each event carries the duration of its phase.
class IAfterburnerProvider {
public:
    virtual ~IAfterburnerProvider() = default;

    virtual Utils::VorunEvent<float>& onActivate() = 0;
    virtual Utils::VorunEvent<float>& onComplete() = 0;
    virtual Utils::VorunEvent<float>& onCooldownStart() = 0;
    virtual Utils::VorunEvent<float>& onCooldownComplete() = 0;

    /// Does nothing during a boost or a cooldown.
    virtual void Activate() = 0;
    virtual bool IsActive() const = 0;
    virtual bool IsCooldown() const = 0;
};

class ILossControlProvider {
public:
    virtual ~ILossControlProvider() = default;
    virtual Utils::VorunEvent<bool>& onLossControl() = 0;
};

}  // namespace VorunGames::Flight

namespace VorunGames::Navigation {

class IDestinationProvider {
public:
    virtual ~IDestinationProvider() = default;

    /// The point that was set, plus the offset.
    virtual engine::Vec3 Destination() const = 0;
    virtual void SetDestination(const engine::Vec3& destination) = 0;
    virtual engine::Vec3 DestinationOffset() const = 0;
    virtual void SetDestinationOffset(const engine::Vec3& offset) = 0;
};

}  // namespace VorunGames::Navigation
