#pragma once

#include "engine/prelude.h"
#include "foundation/events/vorun_event.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::Controls {

using TargetEvent = Utils::VorunEvent<engine::Ref<engine::Node>>;

class IControlTargetHandler {
public:
    virtual ~IControlTargetHandler() = default;

    /// Breaks the present target first, if that still exists.
    virtual void SetControlTarget(const engine::Ref<engine::Node>& target) = 0;
    virtual void BreakControlTarget() = 0;
    virtual engine::Ref<engine::Node> Current() const = 0;
};

class IControlTargetProvider {
public:
    virtual ~IControlTargetProvider() = default;

    virtual TargetEvent& onControlTargetSet() = 0;

    /// With the target that was held, which may be gone by then.
    virtual TargetEvent& onControlTargetBreak() = 0;
    virtual engine::Ref<engine::Node> Current() const = 0;
};

/// A hub: holds one aircraft, and tells the handlers below it which. It is enabled while it holds one.
class ControlsTrigger final : public engine::Component,
                              public IControlTargetHandler,
                              public IControlTargetProvider,
                              public Pool::IPoolElement {
public:
    static void Describe(engine::TypeBuilder<ControlsTrigger>& type);

    void SetControlTarget(const engine::Ref<engine::Node>& target) override;
    void BreakControlTarget() override;
    engine::Ref<engine::Node> Current() const override { return m_current; }

    TargetEvent& onControlTargetSet() override { return m_onControlTargetSet; }
    TargetEvent& onControlTargetBreak() override { return m_onControlTargetBreak; }

    /// Forgets the target without a word.
    void OnLifecycleComplete() override { m_current = nullptr; }

private:
    void OnFrame() override;

    TargetEvent m_onControlTargetSet;
    TargetEvent m_onControlTargetBreak;
    engine::Ref<engine::Node> m_current;
};

/// Calls `onSet` and `onBreak` for every change of the hub's target, and `onSet` at once if it has one.
void Follow(IControlTargetProvider& hub, const TargetEvent::Listener& onSet, const TargetEvent::Listener& onBreak);

/// Whether the aircraft still exists and carries the tag.
inline bool IsTagged(const engine::Ref<engine::Node>& aircraft, std::string_view tag) {
    return aircraft && aircraft->tag() == tag;
}

}  // namespace VorunGames::Controls
