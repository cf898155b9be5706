/*
 * Spawns pooled copies of loaded templates when damage events or the delivery itself call for
 * them. OnCreated subscribes to the providers above the node. A delivery stores the list and then
 * calls OnTemplatesArrived, which fills the pools or, in LoaderSpawnerWithPool, spawns. The event
 * handlers read the same list, so they do nothing while it is empty.
 */
#include "presentation/effects/loader_effect_spawners.h"

#include "aircraft/damage/damage_providers.h"
#include "presentation/effects/effect_spawning.h"

using engine::Bind;
using engine::Node;
using engine::Ref;
using namespace VorunGames;

namespace {

// Copies for each template, so four templates add twelve.
constexpr int kHitPrespawn = 3;

}  // namespace

void LoaderEffectSpawner::Describe(engine::TypeBuilder<LoaderEffectSpawner>& type) {
    type.Field("poolsManager", &LoaderEffectSpawner::poolsManager);
}

void LoaderEffectSpawner::OnCreated() {
    FindInParents<AssetsManagement::IAssetsProvider>()->onAssets().AddListener(
        Bind(this, &LoaderEffectSpawner::OnAssets));
}

void LoaderEffectSpawner::OnAssets(const AssetsManagement::Assets& assets) {
    // Stored before the call below, because the overrides read m_originals.
    m_originals = assets;
    OnTemplatesArrived();
}

void WreckageLoaderSpawner::Describe(engine::TypeBuilder<WreckageLoaderSpawner>& type) {
    type.Base<LoaderEffectSpawner>().Field("prespawn", &WreckageLoaderSpawner::prespawn);
}

void WreckageLoaderSpawner::OnTemplatesArrived() {
    Spawners::PrewarmEach(*poolsManager, m_originals, prespawn);
}

void WreckageLoaderSpawner::Spawn() {
    if (const Ref<Node> effect = Spawners::TakeAny(*poolsManager, m_originals)) {
        effect->SetPose(node().position(), {});
        effect->SetActive(true);
        // Comes after activation, so whatever runs on enabling still sees the body's earlier
        // velocity.
        Spawners::InheritVelocity(*effect, node());
    }
}

void DestroyingLoaderSpawnerWithPool::OnCreated() {
    // The base subscribes to the templates. Without this call the list would stay empty and Spawn
    // would show nothing.
    WreckageLoaderSpawner::OnCreated();
    const auto provider = FindInParents<DamageModel::IDestroyProvider>();
    provider->onDestroy().AddListener(Bind(this, &DestroyingLoaderSpawnerWithPool::Spawn));
}

void DestructionLoaderSpawnerWithPool::OnCreated() {
    WreckageLoaderSpawner::OnCreated();
    const auto provider = FindInParents<DamageModel::IDestructionProvider>();
    provider->onDestruction().AddListener(Bind(this, &DestructionLoaderSpawnerWithPool::Spawn));
}

void HitLoaderSpawnerWithPool::OnCreated() {
    LoaderEffectSpawner::OnCreated();
    FindInParents<DamageModel::IHitProvider>()->onHit().AddListener(Bind(this, &HitLoaderSpawnerWithPool::OnHit));
}

void HitLoaderSpawnerWithPool::OnTemplatesArrived() {
    Spawners::PrewarmEach(*poolsManager, m_originals, kHitPrespawn);
}

void HitLoaderSpawnerWithPool::OnHit(const DamageModel::Hit& hit) {
    if (const Ref<Node> effect = Spawners::TakeAny(*poolsManager, m_originals)) {
        // The effect becomes a child of the spawner, so it moves along with the aircraft.
        Spawners::PlaceAtHit(*effect, node(), hit);
        effect->SetActive(true);
    }
}

// Enabling can come before the templates do. The list is then empty and nothing is taken, until
// the delivery calls this again.
void LoaderSpawnerWithPool::Spawn() {
    if (!m_originals.empty() && m_originals.front()) {
        Node& effect = poolsManager->Take(*m_originals.front().As<Node>());
        effect.SetParent(node(), engine::Keep::WorldPose);
        effect.SetActive(true);
    }
}
