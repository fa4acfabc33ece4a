/*
 * Turns a slot's place on the map and the player's story progress into a stage and a look.
 * NStoryWorldMap calls UpdateStageSlot on its slots with the next stage to play; that picks the
 * state and passes it to ApplyLook, which switches the crystals and paints them with the map's
 * shared materials. The effect spawned for the Try slot is kept on the root gui, where the map
 * finds and destroys it before the next refresh.
 */
#include "client/modes/story/NStorySlot.h"

#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/NUserInstance.h"
#include "client/modes/story/NSceneStoryRootGui.h"
#include "client/modes/story/NStoryWorldMap.h"
#include "engine/core/SceneObject.h"
#include "engine/scene3d/Renderer.h"

namespace {

void Show(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void Paint(const std::vector<eng::Ref<eng::Renderer>>& renderers,
           const std::shared_ptr<eng::Material>& material) {
    if (!material) {
        return;
    }
    for (const auto& renderer : renderers) {
        if (eng::Renderer* target = renderer.Get()) {
            target->SetSharedMaterial(material);
        }
    }
}

}  // namespace

void NStorySlot::UpdateStageSlot(const NStoryWorldMap& map, int position, int nextChapter, int nextSlot,
                                 bool cleared) {
    m_ChapterIndex = map.m_Chapter;
    // Positions count from 0 and slots from 1, so position 0 is slot 1.
    m_StageSlot = position + 1;
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    if (NDataManager* data = NDataManager::sm_Instance.Get(); data && user) {
        const auto row =
            data->FindStageData(user->LastStoryWorld(), m_ChapterIndex, m_StageSlot,
                                static_cast<NLevelOfDifficulty>(user->LastStoryLevelOfDifficulty()));
        // Without a matching row the slot keeps the stage index it already had.
        if (row) {
            m_StageIndex = row->m_StageIndex;
        }
    }
    // A cleared world wins over the chapter comparison, so its slots are all Open.
    if (cleared) {
        m_StageSlotState = NStageSlotState::Open;
    } else if (nextChapter == map.m_Chapter) {
        // With nextSlot 4, slots 1 to 3 are Clear, slot 4 is Try and slot 5 onwards is Close.
        m_StageSlotState = m_StageSlot == nextSlot  ? NStageSlotState::Try
                           : m_StageSlot < nextSlot ? NStageSlotState::Clear
                                                    : NStageSlotState::Close;
    } else {
        m_StageSlotState = map.m_Chapter < nextChapter ? NStageSlotState::Open : NStageSlotState::Close;
    }
    ApplyLook(map);
}

void NStorySlot::ApplyLook(const NStoryWorldMap& map) {
    const bool closed = m_StageSlotState == NStageSlotState::Close;
    Show(m_OpenCrystal, !closed);
    Show(m_CloseCrystal, closed);
    // A Clear slot shows the open crystal but keeps the materials its renderers already have.
    if (m_StageSlotState == NStageSlotState::Clear) {
        return;
    }
    Paint(m_CrystalRdList, closed ? map.m_CloseMaterial : map.m_OpenMaterial);
    Paint(m_CrystalTrRdList, closed ? map.m_CloseTrMaterial : map.m_OpenTrMaterial);
    NSceneStoryRootGui* root = NSceneStoryRootGui::sm_Instance.Get();
    if (m_StageSlotState != NStageSlotState::Try || !root || !root->m_StorySlotEff) {
        return;
    }
    if (eng::SceneObject* effect = root->m_StorySlotEff->Instantiate(&Owner())) {
        effect->SetLocalPosition(eng::Vector3(0.0f));
        root->m_StorySlotEffObj = eng::Ref<eng::SceneObject>(effect);
    }
}
