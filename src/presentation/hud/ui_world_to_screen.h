#pragma once

#include "engine/prelude.h"
#include "engine/ui/canvas.h"
#include "foundation/events/vorun_event.h"
#include "foundation/pool/pool_interfaces.h"

namespace VorunGames::UI {

class IWorldToScreenProvider {
public:
    virtual ~IWorldToScreenProvider() = default;
    virtual void SetWorldPosition(const engine::Vec3& worldPosition) = 0;
};

class IOnScreenProvider {
public:
    virtual ~IOnScreenProvider() = default;
    /// Only on a change.
    virtual Utils::VorunEvent<bool>& onScreen() = 0;
    virtual bool Current() const = 0;
};

/// Puts its element, which is anchored to the centre of the canvas, over a point of the world. Needs a PoolAgent.
class UIWorldToScreen final : public engine::Component,
                              public IOnScreenProvider,
                              public IWorldToScreenProvider,
                              public Pool::IPoolElement {
public:
    bool clampPositionByRectBorders = false;

    static void Describe(engine::TypeBuilder<UIWorldToScreen>& type);

    Utils::VorunEvent<bool>& onScreen() override { return m_onScreen; }
    bool Current() const override { return m_current; }
    void SetWorldPosition(const engine::Vec3& worldPosition) override;

    void OnLifecycleBegin() override { m_canvas = FindInParents<engine::Canvas>(engine::Search::IncludeInactive); }

private:
    Utils::VorunEvent<bool> m_onScreen;
    engine::Ref<engine::Canvas> m_canvas;
    bool m_current = false;
};

/// Gives its canvas the main camera.
class UICanvasCameraConfigurator final : public engine::Component {
    void OnCreated() override;
};

/// Turns its element so that, with the default correction, its top points away from the centre of the canvas.
class UIElementLookToCanvasCenter final : public engine::Component {
public:
    float correction = 90;

    static void Describe(engine::TypeBuilder<UIElementLookToCanvasCenter>& type);

private:
    void OnLateFrame() override;
};

}  // namespace VorunGames::UI
