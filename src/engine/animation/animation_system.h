#pragma once

#include "engine/scene/awake_list.h"
#include "engine/scene/component.h"
#include "engine/scene/system.h"

namespace engine {

class Catalog;
class World;

/// A component that works in the animation stage, but only while it has something to do.
class Animated : public Component {
protected:
    /// Asks for Animate from the next animation stage on, for as long as the component is active and enabled.
    void Wake();

private:
    friend class AnimationSystem;
    friend class AwakeList<Animated>;

    /// Called once a frame until isAnimating says no.
    virtual void Animate(float seconds) = 0;
    virtual bool isAnimating() const = 0;

    bool m_awake = false;
};

class AnimationSystem final : public System {
public:
    void Run(Stage stage) override;

private:
    friend class Animated;

    AwakeList<Animated> m_awake;
};

void InstallAnimation(World& world, Catalog& catalog);

}  // namespace engine
