#pragma once

#include "client/wire/NLevelOfDifficulty.h"
#include "client/modes/adventure/NStageSlotState.h"
#include "engine/core/Component.h"

#include <string>
#include <vector>

namespace eng {
class LightningBolt;
class Renderer;
}  // namespace eng

// The last slot of a chapter's map: on Epic the crystal with its charge drawn as a lightning path over the
// markers and its open/closed look, on the other difficulties the chapter's boss, greyed while closed.
class NStageCrystalSlot : public eng::Component {
    ENG_CLASS(NStageCrystalSlot, eng::Component)
public:
    struct NMtrlShaderInfo {
        eng::Ref<eng::SceneObject> m_BackUpObj;
        std::string m_BackUpShader;
    };

    NStageSlotState m_StageSlotState = NStageSlotState::Close;
    std::vector<eng::Ref<eng::SceneObject>> m_ChargePointList;
    eng::Ref<eng::LightningBolt> m_ThunderLine;
    eng::Ref<eng::SceneObject> m_BossRoot;
    eng::Ref<eng::SceneObject> m_CrystalRoot;
    eng::Ref<eng::SceneObject> m_Open;
    eng::Ref<eng::SceneObject> m_Close;
    std::vector<NMtrlShaderInfo> m_BackUpShaderList;

    int ChapterIndex() const { return m_ChapterIndex; }
    int StageSlot() const { return m_StageSlot; }
    int StageIndex() const { return m_StageIndex; }

    void OnDestroy() override { m_BackUpShaderList.clear(); }

    // The map's update: the chapter, its number of ordinary slots (this slot comes after them), where the
    // next stage to play is, the last cleared slot and the difficulty shown.
    void UpdateStageCrystalSlot(int chapter, int slotIdx, int nextChapter, int nextSlot, int lastClearSlot,
                                NLevelOfDifficulty levelOfDifficulty);
    // How many markers a charge draws over: the first alone at 0, all of them at 100 (and above).
    static int ChargePathPoints(int charge, int markerCount);
    // The boss slot's state on a non-Epic map.
    static NStageSlotState BossSlotState(bool worldCleared, int chapter, int slotIdx, int nextChapter,
                                         int nextSlot, int lastClearSlot);

    void SetBossShaderBackup();
    void SetBossGrayShader();
    void RecoverBossShader();

private:
    std::vector<eng::Renderer*> BossRenderers() const;

    int m_ChapterIndex = 0;
    int m_StageSlot = 0;
    int m_StageIndex = 0;
};

ENG_OPERATIONS(NStageCrystalSlot)
