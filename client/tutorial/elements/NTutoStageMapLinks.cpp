/*
 * Forwards each request to a function another part of the program has installed, testing the link
 * first because calling an empty std::function throws. The links are static, so an installed
 * function stays in use until it is overwritten or Clear empties it.
 */
#include "client/tutorial/elements/NTutoStageMapLinks.h"

void NTutoStageMapLinks::Clear() {
    sm_HideStoryDifficulty = nullptr;
    sm_StorySlot = nullptr;
    sm_SelectStorySlot = nullptr;
    sm_HideStoryInfo = nullptr;
    sm_StoryToPreStage = nullptr;
    sm_ClearStarGauge = nullptr;
    sm_BattleToModeMap = nullptr;
}

bool NTutoStageMapLinks::HideStoryDifficulty() {
    return sm_HideStoryDifficulty && sm_HideStoryDifficulty();
}

eng::Component* NTutoStageMapLinks::StorySlot(int slot) {
    return sm_StorySlot ? sm_StorySlot(slot) : nullptr;
}

bool NTutoStageMapLinks::SelectStorySlot(eng::Component* slot) {
    // The slot is tested before the link, so a null result from StorySlot can be passed straight
    // in and simply answers false.
    return slot && sm_SelectStorySlot && sm_SelectStorySlot(slot);
}

bool NTutoStageMapLinks::HideStoryInfo() {
    return sm_HideStoryInfo && sm_HideStoryInfo();
}

bool NTutoStageMapLinks::StoryToPreStage() {
    return sm_StoryToPreStage && sm_StoryToPreStage();
}

eng::SceneObject* NTutoStageMapLinks::ClearStarGauge() {
    return sm_ClearStarGauge ? sm_ClearStarGauge() : nullptr;
}

bool NTutoStageMapLinks::BattleToModeMap() {
    return sm_BattleToModeMap && sm_BattleToModeMap();
}
