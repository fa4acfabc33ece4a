#pragma once

#include <functional>

namespace eng {
class Component;
class SceneObject;
}  // namespace eng

// The story map, the adventure map and the battle that the stage map elements guide live in rooms beside
// this one; the content fills these links at start-up. An unset link, or one that answers null/false, stands
// for an absent screen or manager: the element skips that action.
struct NTutoStageMapLinks {
    // Hides every object of the story root screen's difficulty choice.
    static inline std::function<bool()> sm_HideStoryDifficulty;
    // The story root screen's widget of a stage slot.
    static inline std::function<eng::Component*(int)> sm_StorySlot;
    // The select touch of a widget found by sm_StorySlot.
    static inline std::function<bool(eng::Component*)> sm_SelectStorySlot;
    // Hides the story information dialog's object.
    static inline std::function<bool()> sm_HideStoryInfo;
    // The story scene manager's way back to the scene stage before it.
    static inline std::function<bool()> sm_StoryToPreStage;
    // The adventure root screen's clear-star gauge.
    static inline std::function<eng::SceneObject*()> sm_ClearStarGauge;
    // The battle changes to the scene stage of its game mode's map.
    static inline std::function<bool()> sm_BattleToModeMap;

    static void Clear();

    // Each answers false (or null) where the link is unset.
    static bool HideStoryDifficulty();
    static eng::Component* StorySlot(int slot);
    static bool SelectStorySlot(eng::Component* slot);
    static bool HideStoryInfo();
    static bool StoryToPreStage();
    static eng::SceneObject* ClearStarGauge();
    static bool BattleToModeMap();
};
