/*
 * Spawns pooled effects from loaded assets when something is hit, destroyed or destructed. The
 * base warms the pools once the assets arrive, and the subclasses subscribe to a damage provider
 * in OnLifecycleBegin and unsubscribe in OnLifecycleComplete. Destruction events lead to Spawn,
 * while hits take their own path through OnHit, which places the effect by the hit.
 */
#include "presentation/effects/addressable_effect_spawners.h"

#include "presentation/effects/effect_spawning.h"

namespace VorunGames::Spawners {

using engine::Bind;

void AddressableEffectSpawner::Describe(engine::TypeBuilder<AddressableEffectSpawner>& type) {
    type.Field("poolsManager", &AddressableEffectSpawner::poolsManager)
        .Field("prespawn", &AddressableEffectSpawner::prespawn);
}

void AddressableEffectSpawner::OnAssets(const AssetsManagement::Assets& assets) {
    AbstractLoadedAssetsHandler::OnAssets(assets);
    // Warming uses the assets just received, while spawning later draws on m_assets.
    PrewarmEach(*poolsManager, assets, prespawn);
}

void WreckageEffectSpawner::Describe(engine::TypeBuilder<WreckageEffectSpawner>& type) {
    type.Base<AddressableEffectSpawner>().Field("asChild", &WreckageEffectSpawner::asChild);
}

void WreckageEffectSpawner::Spawn() {
    const engine::Ref<engine::Node> effect = TakeAny(*poolsManager, m_assets);
    // With no effect to be had, the spawn is skipped and neither event is raised.
    if (!effect) {
        return;
    }
    // Detached before it is placed, so that the effect does not go on moving with a parent.
    if (!asChild) {
        effect->SetParent(nullptr);
    }
    PlaceAt(*effect, node(), asChild);
    // Listeners to onSpawn run before the activation below. Those of onActivate come last and find
    // the effect placed, active and with its velocity passed on.
    onSpawn().Invoke(effect);
    effect->SetActive(true);
    InheritVelocity(*effect, node());
    onActivate().Invoke(effect);
}

void DestroyingAddressablePoolSpawner::OnLifecycleBegin() {
    WreckageEffectSpawner::OnLifecycleBegin();
    // Kept in a member so that OnLifecycleComplete removes the listener from the same provider
    // that it was added to.
    m_destroyProvider = FindInParents<DamageModel::IDestroyProvider>();
    m_destroyProvider->onDestroy().AddListener(Bind(this, &DestroyingAddressablePoolSpawner::Spawn));
}

void DestroyingAddressablePoolSpawner::OnLifecycleComplete() {
    WreckageEffectSpawner::OnLifecycleComplete();
    // The binding is built anew, so it has to name the same object and method as the one that was
    // added.
    m_destroyProvider->onDestroy().RemoveListener(Bind(this, &DestroyingAddressablePoolSpawner::Spawn));
}

void DestructingAddressablePoolSpawner::OnLifecycleBegin() {
    WreckageEffectSpawner::OnLifecycleBegin();
    m_destructionProvider = FindInParents<DamageModel::IDestructionProvider>();
    m_destructionProvider->onDestruction().AddListener(Bind(this, &DestructingAddressablePoolSpawner::Spawn));
}

void DestructingAddressablePoolSpawner::OnLifecycleComplete() {
    WreckageEffectSpawner::OnLifecycleComplete();
    m_destructionProvider->onDestruction().RemoveListener(Bind(this, &DestructingAddressablePoolSpawner::Spawn));
}

void HitAddressablePoolSpawner::OnLifecycleBegin() {
    AddressableEffectSpawner::OnLifecycleBegin();
    m_hitProvider = FindInParents<DamageModel::IHitProvider>();
    m_destroyProvider = FindInParents<DamageModel::IDestroyProvider>();
    m_hitProvider->onHit().AddListener(Bind(this, &HitAddressablePoolSpawner::OnHit));
    m_destroyProvider->onDestroy().AddListener(Bind(this, &HitAddressablePoolSpawner::OnDestroy));
}

void HitAddressablePoolSpawner::OnDefaults() {
    AddressableEffectSpawner::OnDefaults();
    // Undoes a disabling from an earlier use; without it OnHit would go on ignoring hits.
    SetEnabled(true);
}

void HitAddressablePoolSpawner::OnLifecycleComplete() {
    AddressableEffectSpawner::OnLifecycleComplete();
    m_hitProvider->onHit().RemoveListener(Bind(this, &HitAddressablePoolSpawner::OnHit));
    m_destroyProvider->onDestroy().RemoveListener(Bind(this, &HitAddressablePoolSpawner::OnDestroy));
}

void HitAddressablePoolSpawner::OnHit(const DamageModel::Hit& hit) {
    // The listener stays subscribed while the component is disabled, so the check has to be made
    // here.
    if (!enabled()) {
        return;
    }
    if (const engine::Ref<engine::Node> effect = TakeAny(*poolsManager, m_assets)) {
        PlaceAtHit(*effect, node(), hit);
        Announce(effect);
    }
}

}  // namespace VorunGames::Spawners
