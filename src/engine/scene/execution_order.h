#pragma once

/// The engine's places in a phase: within each phase, components run from the lowest order to the highest, and one
/// that names no order runs at 0. The game's places, with these among them, are in foundation/execution_order.h.
namespace engine::order {

/// Bodies, colliders and network views are in place before the hooks of any other component run.
inline constexpr int kPhysics = -10000;
inline constexpr int kNetworkViews = -10000;
/// Cameras and the environment, which the game's components look for from their first hook on.
inline constexpr int kRendering = -1000;
/// A camera target group, after whatever moves or names its members, and before the rig.
inline constexpr int kCameraTargets = 99;
/// The camera rig places the camera late in the frame, behind everything that moves what it follows.
inline constexpr int kCameraRig = 100;
/// A canvas, behind the camera rig and ahead of what follows the world on the screen.
inline constexpr int kCanvases = 101;
/// Layouts, behind everything that sizes or fills the elements they arrange, and scroll lists behind them.
inline constexpr int kLayouts = 1000;
inline constexpr int kScrollLists = 1001;

}  // namespace engine::order
