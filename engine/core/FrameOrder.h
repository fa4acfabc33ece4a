#pragma once

namespace eng {

// Where the engine's own steps run inside a frame phase: lower first, hooks of one order by joining.
// After the updates (pre-late): scheduled calls, then animators, then cut-scenes, then the crowd, so that a
// cut-scene sees this frame's animator states and agents move their objects last.
namespace FrameOrder {
inline constexpr int kDefault = 0;
inline constexpr int kInvokes = 100;
inline constexpr int kAnimators = 200;
inline constexpr int kCutScenes = 300;
inline constexpr int kCrowd = 400;
// After the late updates (post-late): the layouts at the default order, then each camera's image effects, so
// that they take the frame's finished picture.
inline constexpr int kCameraImages = 100;
// After each fixed step: colliders take their objects' poses and the trigger reports go out.
inline constexpr int kPhysics = 100;
}  // namespace FrameOrder

}  // namespace eng
