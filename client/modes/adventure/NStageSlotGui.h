#pragma once

#include "engine/core/Component.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSlider;
}  // namespace eng

// The states of a flat stage marker; the occupation marks stand over a cleared stage.
ENG_ENUM(NStageSlotGuiState, std::int32_t,
         (State_Lock, 0)(State_UnLock, 1)(State_UnLockNew, 2)(State_Clear, 3)(State_Monster,
                                                                              4)(State_EpicMonster, 5))

// A flat stage marker of a 2D stage map: lock, unlock with a path revealed segment by segment, clear, and
// the temple occupation state. Its buttons open the stage's start dialog or the crystal dungeon's.
class NStageSlotGui : public eng::Component {
    ENG_CLASS(NStageSlotGui, eng::Component)
public:
    NStageSlotGuiState m_StageSlotGuiState = NStageSlotGuiState::State_Lock;
    eng::Ref<eng::SceneObject> m_SlotLock;
    eng::Ref<eng::SceneObject> m_SlotUnLock;
    eng::Ref<eng::SceneObject> m_SlotClear;
    // The path segments leading to the slot and their flashes, index for index.
    std::vector<eng::Ref<eng::SceneObject>> m_ConnectList;
    std::vector<eng::Ref<eng::SceneObject>> m_ConnectFlashList;
    eng::Ref<eng::SceneObject> m_Monster;
    eng::Ref<eng::SceneObject> m_EpicMonster;
    eng::Ref<eng::GuiLabel> m_Occupation;
    eng::Ref<eng::GuiSlider> m_OccupationSlider;
    int m_ConnectIdx = 0;
    float m_ConnectProcTime = 0.0f;
    // Seconds before the first segment shows; set in the template.
    float m_ConnectWaitTime = 0.0f;
    int m_ChapterIndex = 0;
    // The 1-based slot number.
    int m_StageIndex = 0;

    // Sets the state from where the next stage to play stands (slotIdx is 0-based, the others 1-based).
    void UpdateStageSlotGui(int chapter, int slotIdx, int nextChapter, int nextSlot, int lastClearSlot);
    // The occupation a temple record gives the slot: the attacked marks and the percentage shown.
    void ApplyOccupation(bool attacked, int occupation);
    void UpdateStageSlotGuiState();
    void Update() override;

    void OnClick_OpenAventureGameDlg();
    void OnClick_OpenTempleDlg();

    // The lock rule alone: current is kept for a later slot of the next chapter.
    static NStageSlotGuiState SlotState(int chapter, int slotIdx, int nextChapter, int nextSlot,
                                        int lastClearSlot, NStageSlotGuiState current);

private:
    int m_OccupationValue = 0;
};

ENG_OPERATIONS(NStageSlotGui, ENG_OP(OnClick_OpenAventureGameDlg), ENG_OP(OnClick_OpenTempleDlg))
