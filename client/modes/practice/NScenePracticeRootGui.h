#pragma once

#include "client/battle/screen/NSceneGameRootGui.h"

// The practice battle's screen: the battle screen with the practice buttons (the enemy picker, the reset,
// the team match). None of them acts while an ultimate skill plays.
class NScenePracticeRootGui : public NSceneGameRootGui {
    ENG_CLASS(NScenePracticeRootGui, NSceneGameRootGui)
public:
    static constexpr const char* kPracticePath = "Resources/GUI/NScenePracticeRootGui";
    static void RegisterTemplate();

    // Whether a unit of either side has its AI locked, as every unit is while an ultimate skill plays.
    bool IsUltimateSkill() const;
    void OnClick_OpenPracticeTaget();
    // The reset: play time and both damage totals to 0, the stage props shown, the cinematic spawns gone,
    // then both sides re-spawned.
    void OnClick_InitPractical();
    // The team match: the player's side takes one copy of each enemy hero row (in its enemy slot), then
    // both sides are re-spawned.
    void OnClick_TeamMath();

private:
    // The ultimate guard (its log line) and the common first steps; false when the button must not act.
    bool BeginPracticeButton(const char* busyLog);
    static void ResetBattleFigures();
};

ENG_OPERATIONS(NScenePracticeRootGui, ENG_OP(OnClick_OpenPracticeTaget), ENG_OP(OnClick_InitPractical),
               ENG_OP(OnClick_TeamMath))
