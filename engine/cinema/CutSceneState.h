/*
 * Names the playback states of a cut-scene, with fixed 32-bit values.
 */
#pragma once

#include <cstdint>

namespace eng {

enum class CutSceneState : std::int32_t {
    Inactive = 0,
    Playing = 1,
    PreviewPlaying = 2,
    Scrubbing = 3,
    Paused = 4
};

}  // namespace eng
