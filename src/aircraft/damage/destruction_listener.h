#pragma once

#include "aircraft/damage/damage_providers.h"
#include "engine/prelude.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::DamageModel {

/// A pooled part that hears the destruction of the aircraft it sits in.
/// A subclass that overrides a life-cycle hook calls this one's.
class DestructionListener : public engine::Component, public Pool::IPoolElement {
public:
    void OnLifecycleBegin() override;
    void OnLifecycleComplete() override;

protected:
    virtual void OnDestruction(const Hit& hit) = 0;

private:
    engine::Ref<IDestructionProvider> m_destructionProvider;
};

}  // namespace VorunGames::DamageModel
