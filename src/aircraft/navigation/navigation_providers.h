#pragma once

#include "engine/scene/node.h"
#include "foundation/events/vorun_event.h"

namespace VorunGames::Navigation {

class ITargetProvider {
public:
    virtual ~ITargetProvider() = default;

    /// With the new target, which may be none.
    virtual Utils::VorunEvent<engine::Ref<engine::Node>>& onTarget() = 0;
    virtual engine::Ref<engine::Node> Current() const = 0;
    virtual void SetTarget(const engine::Ref<engine::Node>& target) = 0;
};

class IDistanceProvider {
public:
    virtual ~IDistanceProvider() = default;

    virtual Utils::VorunEvent<bool>& onDistance() = 0;
    virtual float Distance() const = 0;

    /// Whether it is within range.
    virtual bool Current() const = 0;
};

class IAligningProvider {
public:
    virtual ~IAligningProvider() = default;

    virtual Utils::VorunEvent<bool>& onAlign() = 0;
    virtual float Angle() const = 0;

    /// Whether the nose points at the destination.
    virtual bool Current() const = 0;
};

/// The switch of the automatic aiming.
class IAimingProvider {
public:
    virtual ~IAimingProvider() = default;
    virtual bool enabled() const = 0;
    virtual void SetEnabled(bool enabled) = 0;
};

class IAutoTargetProvider {
public:
    virtual ~IAutoTargetProvider() = default;

    /// The enemy that a computer pilot would choose now, if any.
    virtual engine::Ref<engine::Node> GetAvailableTarget() const = 0;
};

}  // namespace VorunGames::Navigation
