#pragma once

// A fixed stage that a tutorial starts when it finishes: the stage row's attempt with troop 1, straight into
// the game (no start cut-scene), sent as the row's game mode starts it.
struct NTutoStageStart {
    // False, changing nothing, when the row is missing, no stage instance exists or the row's mode is neither
    // Adventure nor Event: only those two have a start to send, and an attempt or a next scene stage left
    // behind would load a stage that was never started.
    static bool Start(int stageIdx);
};
