#pragma once

#include "aircraft/damage/hit.h"
#include "foundation/events/vorun_event.h"

namespace VorunGames::DamageModel {

class IHitHandler {
public:
    virtual ~IHitHandler() = default;
    virtual void Hit(const DamageModel::Hit& hit) = 0;
};

class IHitProvider {
public:
    virtual ~IHitProvider() = default;
    virtual Utils::VorunEvent<Hit>& onHit() = 0;
};

/// The moment an aircraft's integrity is gone.
class IDestructionProvider {
public:
    virtual ~IDestructionProvider() = default;

    /// With the killing hit, from inside that hit's dispatch.
    virtual Utils::VorunEvent<Hit>& onDestruction() = 0;
    virtual bool IsDestructed() const = 0;
};

/// The later moment when its wreck is taken away.
class IDestroyProvider {
public:
    virtual ~IDestroyProvider() = default;

    /// With the delay since the destruction; -1 when another machine decided it.
    virtual Utils::VorunEvent<float>& onDestroy() = 0;
};

class IShootingProvider {
public:
    virtual ~IShootingProvider() = default;

    virtual Utils::VorunEvent<bool>& onShooting() = 0;

    /// Both carry the duration of the recharge.
    virtual Utils::VorunEvent<float>& onRechargingStart() = 0;
    virtual Utils::VorunEvent<float>& onRechargingComplete() = 0;

    virtual bool IsShooting() const = 0;
    virtual bool IsRecharging() const = 0;

    /// Press and release the trigger. A press during a recharge is forgotten.
    virtual void Activate() = 0;
    virtual void Deactivate() = 0;
};

class IShotProvider {
public:
    virtual ~IShotProvider() = default;

    /// With the shots fired in one frame.
    virtual Utils::VorunEvent<int>& onShot() = 0;

    /// The size of the magazine, and the shots left in it.
    virtual int Ammo() const = 0;
    virtual int Current() const = 0;
};

/// A sign that the aircraft is in a fight: its gun has started or stopped.
class IActionProvider {
public:
    virtual ~IActionProvider() = default;
    virtual Utils::VorunEvent<>& onAction() = 0;
    virtual void OnAction() = 0;
};

class IObstacleDetectionProvider {
public:
    virtual ~IObstacleDetectionProvider() = default;
    virtual Utils::VorunEvent<engine::Ref<engine::Node>>& onDetect() = 0;
};

}  // namespace VorunGames::DamageModel

namespace VorunGames::Netplay {

/// A part that holds back on a replica of an aircraft that another machine flies.
class INetplayFakeMode {
public:
    virtual ~INetplayFakeMode() = default;
    virtual bool FakeMode() const = 0;
    virtual void SetFakeMode(bool fakeMode) = 0;
};

/// For parts that only need to remember the mode.
class FakeModeFlag : public INetplayFakeMode {
public:
    bool FakeMode() const override { return m_fakeMode; }
    void SetFakeMode(bool fakeMode) override { m_fakeMode = fakeMode; }

private:
    bool m_fakeMode = false;
};

}  // namespace VorunGames::Netplay
