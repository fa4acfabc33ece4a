/*
 * Refreshes a whole chapter map in one pass: it removes the old Try effect, works out the next
 * story stage once, and gives that same answer to its slots in list order.
 */
#include "client/modes/story/NStoryWorldMap.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStorySlot.h"
#include "engine/core/World.h"

void NStoryWorldMap::UpdateStoryWorldMap(int world, int difficulty) {
    if (NSceneStoryRootGui* root = NSceneStoryRootGui::sm_Instance.Get()) {
        // This must come before the slot loop, because a slot in the Try state stores a new effect
        // in the same reference.
        if (eng::SceneObject* effect = root->m_StorySlotEffObj.Get()) {
            eng::World::DestroyImmediate(effect);
        }
        root->m_StorySlotEffObj.Reset();
    }
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    int nextChapter = 0;
    int nextSlot = 0;
    if (data && user) {
        // Story depth 12 looks up stage 13; if there is no such row, chapter and slot stay 0.
        if (const auto next = data->FindStageData(user->GetStageDepth(NStageDepth::Story) + 1)) {
            nextChapter = next->m_Chapter;
            nextSlot = next->m_Slot;
        }
    }
    const bool cleared = user && user->IsClearAdventure(static_cast<NAdvStageDepth>(world),
                                                        static_cast<NLevelOfDifficulty>(difficulty));
    for (std::size_t p = 0; p < m_StorySlotList.size(); ++p) {
        if (NStorySlot* slot = m_StorySlotList[p].Get()) {
            slot->UpdateStageSlot(*this, static_cast<int>(p), nextChapter, nextSlot, cleared);
        }
    }
}
