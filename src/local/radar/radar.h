#pragma once

#include "local/flight/navigation.h"

/// The lock-on sensor of an aircraft, or the seeker of a missile. It locks on the target of the navigation beside it
/// while that is alive, in its cone and in sight, and is then listed among the threats of the target's own radar.
class Radar final : public engine::Component {
public:
    enum class Type { Tracking, IR, Radar };
    friend auto EnumNames(Type /*type*/) { return std::array{"Tracking", "IR", "Radar"}; }

    enum class Status { standby, locking, locked };

    engine::LayerMask layer;  ///< What the line of sight can strike, targets included.
    Type type = Type::Tracking;
    float fieldOfView = 15;  ///< The full angle of the cone.
    float distance = 10000;
    float locking = 3;  ///< Seconds.
    std::vector<engine::Ref<Radar>> threats;
    engine::Signal<engine::Ref<Radar>> onThreatAdd;
    engine::Signal<engine::Ref<Radar>> onThreatRemove;
    Status status = Status::standby;
    engine::Signal<Status> onStatus;
    engine::Ref<Radar> m_prevTarget;  ///< The radar that lists this one as a threat.

    static void Describe(engine::TypeBuilder<Radar>& type);

    engine::Ref<engine::Node> target() const { return m_navigation->target; }

    /// The lock ends in the next physics step.
    void BreakTarget() { m_navigation->target = {}; }

    bool HasThreat(Type kind) const;

private:
    void OnCreated() override { m_navigation = Find<Navigation>(); }
    void OnEnabled() override { status = Status::standby; }
    void OnDisabled() override;
    void OnPhysicsStep() override;

    bool Sees(const engine::Ref<engine::Node>& object) const;
    engine::Routine Lock();
    void SetStatus(Status next);
    void Threaten();
    void StopThreatening();

    engine::Ref<Navigation> m_navigation;
    engine::Ref<engine::Node> m_tracked;  ///< What it is locking or locked on.
};
