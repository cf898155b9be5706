#pragma once

#include "engine/scene/execution_order.h"

/// The order of the game's components within each phase, from first to last; a component that names none runs at
/// kDefault. The engine's own places are among them.
namespace VorunGames::Order {

inline constexpr int kPhysics = engine::order::kPhysics;
/// The stored-settings wipe, the control hubs and the local HUD's re-rooting, before anything reads the settings, asks
/// a hub for its aircraft or looks for the canvas.
inline constexpr int kFirst = -1000;
inline constexpr int kRendering = engine::order::kRendering;
/// The pool agent, which hands its object to the pool's life cycle before that object's own components wake.
inline constexpr int kPoolAgents = -10;
/// The input handler and the cameras' look-at points, ahead of the aircraft and cameras that read them.
inline constexpr int kInput = -2;
/// What others read in the same phase: the throttle front end, spawners, the target trigger, the camera pools and
/// follow view, the markers' team colours and spawner, the vehicle followers, the outfitting relay, and the simple
/// flight model's aiming and aerodynamics.
inline constexpr int kBeforeDefault = -1;
inline constexpr int kDefault = 0;
/// What reads the others: step runners and queues, the noise aggregator, the crash avoidance and weapon reflexes, the
/// launcher (after the pylons' spawners), the tracking-target camera switcher, the collection remover and the
/// aim-distance fill.
inline constexpr int kAfterDefault = 1;
inline constexpr int kCameraTargets = engine::order::kCameraTargets;
inline constexpr int kCameraRig = engine::order::kCameraRig;
/// Behind the camera rig: the field-of-view syncers, the transform anchor and the local HUD's placements; canvases.
inline constexpr int kAfterCameraRig = 101;
static_assert(kAfterCameraRig == engine::order::kCanvases);
/// Late in the frame, behind the camera rig: who feeds a screen anchor, the anchors, and who reads one.
inline constexpr int kBeforeAnchors = 102;
inline constexpr int kAnchors = 103;
inline constexpr int kAfterAnchors = 104;
inline constexpr int kLayouts = engine::order::kLayouts;
/// The agent of the second pool family, which returns its object the moment it is deactivated: after all others.
inline constexpr int kLast = 9999;

}  // namespace VorunGames::Order
