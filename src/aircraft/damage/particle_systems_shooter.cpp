/*
 * Emits one particle from every system of a barrel for each shot, and moves on to the next barrel.
 * The list of barrels is built once at deployment and shared by all later lives; OnDeploy appends,
 * so a second call would list each barrel twice.
 */
#include "aircraft/damage/particle_systems_shooter.h"

namespace VorunGames::DamageModel {

void ParticleSystemsShooter::OnDeploy() {
    for (const auto& barrel : node().ownedChildren()) {
        m_systems.push_back(barrel->FindAllInChildren<engine::ParticleSystem>(engine::Search::IncludeInactive));
    }
}

void ParticleSystemsShooter::OnLifecycleBegin() {
    m_shotProvider = FindInParents<IShotProvider>();
    m_shotProvider->onShot().AddListener(engine::Bind(this, &ParticleSystemsShooter::OnShot));
}

void ParticleSystemsShooter::OnLifecycleComplete() {
    m_shotProvider->onShot().RemoveListener(engine::Bind(this, &ParticleSystemsShooter::OnShot));
}

// The turn carries over between calls: with three barrels and m_index at 2, two shots use barrels
// 2 and 0 and leave 1 next. At least one child must exist by the first shot, or at() throws.
void ParticleSystemsShooter::OnShot(int count) {
    for (int shot = 0; shot < count; ++shot) {
        for (const auto& system : m_systems.at(m_index)) {
            system->Emit(1);
        }
        m_index = (m_index + 1) % m_systems.size();
    }
}

}  // namespace VorunGames::DamageModel
