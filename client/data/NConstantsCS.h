#pragma once

// Rule constants of the client.
struct NConstantsCS {
    // A scene change starts loading while the fade-out covers the old scene (true as shipped); when false
    // the fade starts the load at the end of the fade-out. Writable so that both ways can be run.
    static inline bool USE_ASYNC_SCENE_LOAD = true;

    // Rules of the battle screen.
    struct GameSetting {
        // The battle's normal time scale; a battle runs faster than real time only above it.
        static inline float DefAcceleration = 1.1f;
        // At or below this game speed a skill holds the screen and its effects are driven by hand.
        static inline float MonopolyTimeScale = 0.32f;
    };
};
