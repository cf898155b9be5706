#pragma once

#include "engine/camera/target_group.h"
#include "engine/prelude.h"
#include "presentation/cameras/camera_ring.h"

/// One view of `target`: the virtual cameras at and below it, which take turns.
class AbstractCamrigCamerasPool : public engine::Component {
public:
    engine::Ref<engine::Node> target;

    static void Describe(engine::TypeBuilder<AbstractCamrigCamerasPool>& type);

    /// Goes on to the next camera. With nothing to follow all are off; with nothing to look at it looks at `follow`.
    virtual void SwitchCamera(const engine::Ref<engine::Node>& follow, const engine::Ref<engine::Node>& lookAt);
    void DisableAllCameras() { m_ring.DisableAll(); }
    engine::VirtualCamera& CurrentCamera() const { return m_ring.current(); }

    /// Gives the view another aircraft, or none. Unless a view says otherwise that switches it off.
    virtual void OnControlTargetSet(const engine::Ref<engine::Node>& aircraft);
    void OnControlTargetBreak() { OnControlTargetSet(nullptr); }

protected:
    /// A handler may be called before the view has started.
    void OnCreated() override { m_ring.cameras = node().FindAllInChildren<engine::VirtualCamera>(); }
    void OnStarted() override { OnControlTargetSet(target); }

    int index() const { return m_ring.index(); }

private:
    VorunGames::Camrig::CameraRing m_ring{0};
};

/// A view whose cameras each look at a target group of their own: the first group below it is the first camera's.
class AbstractCamrigCameraGroupsPool : public AbstractCamrigCamerasPool {
public:
    /// `lookAt` becomes the first member of the group, and its only one.
    void SwitchCamera(const engine::Ref<engine::Node>& follow, const engine::Ref<engine::Node>& lookAt) override;
    virtual void SetGroupTarget(int id, const engine::Ref<engine::Node>& member) { group().SetTarget(id, member); }

private:
    void OnCreated() override;
    engine::TargetGroup& group() const { return *m_groups.at(static_cast<std::size_t>(index())); }

    std::vector<engine::Ref<engine::TargetGroup>> m_groups;
};
