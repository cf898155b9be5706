#pragma once

#include "engine/scene/node.h"

namespace engine {
class Rigidbody;
}

namespace VorunGames::Pool {

class IPool;

/// A component that takes part in the life cycle of a pooled object, or of any object with a PoolAgent.
class IPoolElement {
public:
    virtual ~IPoolElement() = default;

    /// Once for each copy. In a pool's copy this comes ahead of OnCreated, while the copy is inactive.
    virtual void OnDeploy() {}

    /// At every activation: look up partners and subscribe.
    virtual void OnLifecycleBegin() {}

    /// At every activation, after every element's OnLifecycleBegin: reset.
    virtual void OnDefaults() {}

    /// At every deactivation: unsubscribe.
    virtual void OnLifecycleComplete() {}
};

class IPoolAgent {
public:
    virtual ~IPoolAgent() = default;

    virtual void Initialize(const engine::Ref<IPool>& pool, int key) = 0;
    virtual void LifecycleBegin() = 0;
    virtual void LifecycleComplete() = 0;

    /// The copy. A node is its own transform, so both give the same.
    virtual engine::Node& GameObject() const = 0;
    engine::Node& Transform() const { return GameObject(); }

    virtual engine::Ref<engine::Rigidbody> Rigidbody() const = 0;
    virtual int Key() const = 0;
};

class IPool {
public:
    virtual ~IPool() = default;

    /// An inactive copy of `origin`. The caller places and activates it, and hands it back by deactivating it.
    virtual engine::Ref<IPoolAgent> Get(const engine::Node& origin, int key) = 0;
    virtual void Populate(const engine::Node& origin, int key, int count) = 0;
    virtual void Revert(const engine::Ref<IPoolAgent>& agent) = 0;
    virtual void Clear() = 0;
};

}  // namespace VorunGames::Pool
