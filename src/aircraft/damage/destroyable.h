#pragma once

#include "aircraft/damage/destruction_listener.h"
#include "foundation/events/vorun_timer.h"

namespace VorunGames::DamageModel {

/// Takes a destroyed aircraft away, at once or after it has fallen for a while. A replica waits to be told,
/// unless it is taken over while it falls.
class Destroyable final : public DestructionListener, public IDestroyProvider, public Netplay::FakeModeFlag {
public:
    float probabilityOfInstantDestroying = 0.3F;
    float minDestructionDelay = 1;
    float maxDestructionDelay = 5;
    Utils::VorunTimer destroy;

    static void Describe(engine::TypeBuilder<Destroyable>& type);

    Utils::VorunEvent<float>& onDestroy() override { return m_onDestroy; }

    /// Raises onDestroy, and a moment later deactivates the aircraft's root.
    void Destroy(float delay);

    void OnDeploy() override;
    void OnDefaults() override;

private:
    void OnFrame() override;
    void OnDestruction(const Hit& hit) override;
    void StartFall();
    void Deactivate() { node().root().SetActive(false); }

    Utils::VorunEvent<float> m_onDestroy;
    Utils::VorunTimer m_skipFrame;
    bool m_awaitsOwner = false;
};

}  // namespace VorunGames::DamageModel
