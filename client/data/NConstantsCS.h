#pragma once

#include <cstdint>

// Rule constants of the client.
struct NConstantsCS {
    // A scene change starts loading while the fade-out covers the old scene (true as shipped); when false
    // the fade starts the load at the end of the fade-out. Writable so that both ways can be run.
    static inline bool USE_ASYNC_SCENE_LOAD = true;

    // Contents opened by campaign progress.
    struct ContentsLock_Tarn {
        // The campaign stage whose clear opens the league (dagger) content.
        static inline std::uint16_t pvpStage = 0;
    };

    // Rules of the battle screen.
    struct GameSetting {
        // The battle's normal time scale; a battle runs faster than real time only above it.
        static inline float DefAcceleration = 1.1f;
    };
};
