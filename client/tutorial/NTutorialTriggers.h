#pragma once

#include "client/base/NSceneStage.h"

#include <functional>
#include <optional>

// What the trigger rules read of the player, the scene and the battle at one check, gathered afresh each time
// so that the rules themselves are plain tables over it.
struct NTutorialTriggerState {
    NSceneStage scene = NSceneStage::SceneStage_None;
    // The first tutorial row above the last cleared one.
    int next = 0;
    // The enemy side's wave, when the enemy side exists.
    std::optional<int> wave;
    // A battle manager exists and is showing its reward or later.
    bool rewardPhase = false;
    // A stage attempt exists, and the stage index it tries (0 without a stage row).
    bool stageAttempt = false;
    int triedStageIndex = 0;
    // The base troop holds a hero.
    bool baseTroopHasHero = false;
    // The last played adventure difficulty is Epic.
    bool lastDifficultyEpic = false;
    bool ownsDevilCrystal = false;
    bool ownsCharm = false;
    std::function<bool(int)> isStageClear;
    std::function<bool(int)> isTutorialClear;
};

// What one check decides: nothing, a tutorial and its step (from 1), or the watch over stage 3's battle.
struct NTutorialTrigger {
    enum class Kind { None, Play, WatchStage3 };
    Kind kind = Kind::None;
    int tutoIdx = 0;
    int step = 0;
    // The infinite tower's introduction points the tower screen at its first tower.
    bool setLastTower = false;

    static NTutorialTrigger Play(int tutoIdx, int step) { return {Kind::Play, tutoIdx, step, false}; }
    bool operator==(const NTutorialTrigger&) const = default;
};

struct NTutorialTriggers {
    // The forced chain's and the content tutorials' row of `next`.
    static NTutorialTrigger ForceRule(const NTutorialTriggerState& state);
    // The first optional tutorial that fits, tried in its fixed order.
    static NTutorialTrigger OptionalRule(const NTutorialTriggerState& state);
    // Stage 3's watch: whether tutorial 35 starts this frame, by the two watched units' life (either gone
    // counts as fallen) and the battle time watched.
    static bool Stage3Fires(float ownMax, std::optional<float> ownLife, float enemyMax,
                            std::optional<float> enemyLife, float running);
    // The state of this frame's scene, battle and account.
    static NTutorialTriggerState Gather();
    // Carries a decision out; true when a tutorial was started.
    static bool Apply(const NTutorialTrigger& trigger);
};
