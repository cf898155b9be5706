/*
 * Components enter themselves in a shared awake list through Wake, and the animation stage walks
 * that list, handing the frame's time to those that are active, enabled and animating; the other
 * stages do nothing here.
 */
#include "engine/animation/animation_system.h"

#include "engine/animation/animator.h"
#include "engine/animation/clip_player.h"
#include "engine/content/catalog.h"
#include "engine/core/clock.h"
#include "engine/scene/world.h"

namespace engine {

void Animated::Wake() {
    Service<AnimationSystem>().m_awake.Add(*this);
}

void AnimationSystem::Run(Stage stage) {
    if (stage == Stage::Animation) {
        const auto isBusy = [](const Animated& animated) {
            return animated.activeAndEnabled() && animated.isAnimating();
        };
        m_awake.Walk(isBusy, [](Animated& animated) { animated.Animate(Clock::Delta()); });
    }
}

void InstallAnimation(World& world, Catalog& catalog) {
    world.Install<AnimationSystem>();
    catalog.Add<AnimationClip, ClipPlayer, Animator>();
}

}  // namespace engine
