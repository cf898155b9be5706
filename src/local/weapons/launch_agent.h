#pragma once

#include "local/hull/observable_collection.h"
#include "local/radar/radar.h"

/// Holds a missile on its pylon with everything switched off, and releases it once its seeker has locked.
class LaunchAgent final : public engine::Component {
public:
    /// Hears whether the missile left, or the launch was abandoned for want of a target.
    using Outcome = std::function<void(bool released)>;

    /// The missile takes that id and team, so that its damage counts for its carrier.
    void Launch(const std::string& id, int team, const engine::Ref<engine::Node>& target, Outcome launch);

private:
    void OnCreated() override;
    void OnEnabled() override { Stow(); }
    void OnDisabled() override;

    engine::Routine ReleaseWhenLocked(engine::Ref<engine::Node> target, Outcome launch);
    void Stow();
    void Release();
    void SwitchSeeker(bool on) const;
    void SwitchFlight(bool on) const;
    void RestoreIdentity();

    engine::Ref<ObservableCollectionAgent> m_agent;
    engine::Ref<engine::Component> m_flyby;
    std::string m_ownId;
    int m_ownTeam = 0;
};
