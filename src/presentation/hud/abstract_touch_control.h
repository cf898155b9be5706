#pragma once

#include "aircraft/controls/abstract_control_target_handler.h"
#include "engine/ui/canvas.h"
#include "engine/ui/pointer.h"

namespace VorunGames::Controls {

/// A control that is blocked ignores new gestures.
class IBlockingControlsProvider {
public:
    virtual ~IBlockingControlsProvider() = default;
    virtual bool block() const = 0;
    virtual void SetBlock(bool block) = 0;
};

}  // namespace VorunGames::Controls

namespace VorunGames::UI {

/// An on-screen control of the hub's aircraft. Without an aircraft it ignores all input.
class AbstractTouchControl : public Controls::AbstractControlTargetHandler, public Controls::IBlockingControlsProvider {
public:
    bool block() const override { return m_block; }
    void SetBlock(bool block) override { m_block = block; }

protected:
    engine::Rect canvasRect() const { return FindInParents<engine::Canvas>()->root().rect(); }

private:
    bool m_block = false;
};

}  // namespace VorunGames::UI
