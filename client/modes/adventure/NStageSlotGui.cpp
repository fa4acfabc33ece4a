/*
 * Turns a stage's place relative to the next stage to play into one marker state and shows the
 * marker's parts to match. UpdateStageSlotGui picks the state by the lock rule, ApplyOccupation
 * may replace it with a temple mark, and UpdateStageSlotGuiState then draws it. In
 * State_UnLockNew, Update reveals the path segments over several frames and ends by moving the
 * state to State_UnLock. The click handlers use the chapter and slot numbers that
 * UpdateStageSlotGui stored, so it has to run before a tap can find its stage.
 */
#include "client/modes/adventure/NStageSlotGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NStageOccupationNet.h"
#include "client/model/modes/NTempleInven.h"
#include "client/modes/adventure/NAdventureManager.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSlider.h"
#include "engine/gui/GuiTweenAlpha.h"
#include "engine/gui/GuiTweenScale.h"

#include <string>

namespace {

// A reference that is unset or whose object is gone is skipped, so a marker may lack some of its
// parts.
void SetSlotPartShown(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(shown);
    }
}

void SetAllShown(const std::vector<eng::Ref<eng::SceneObject>>& objects, bool shown) {
    for (const eng::Ref<eng::SceneObject>& object : objects) {
        SetSlotPartShown(object, shown);
    }
}

// A flash plays its fade and pop from the start each time a segment is revealed.
void RestartFlash(eng::SceneObject& flash) {
    flash.SetActive(true);
    if (auto* alpha = flash.GetComponent<eng::GuiTweenAlpha>()) {
        alpha->ResetToBeginning();
        alpha->PlayForward();
    }
    if (auto* scale = flash.GetComponent<eng::GuiTweenScale>()) {
        scale->ResetToBeginning();
        scale->PlayForward();
    }
}

}  // namespace

// With nextChapter 3 and nextSlot 5, chapter 2 is clear and chapter 4 is locked. In chapter 3,
// slotIdx 4 is the next stage: State_UnLockNew when lastClearSlot is also 5, else State_UnLock.
NStageSlotGuiState NStageSlotGui::SlotState(int chapter, int slotIdx, int nextChapter, int nextSlot,
                                            int lastClearSlot, NStageSlotGuiState current) {
    using S = NStageSlotGuiState;
    if (chapter == nextChapter) {
        if (slotIdx + 1 == nextSlot) {
            return nextSlot == lastClearSlot ? S::State_UnLockNew : S::State_UnLock;
        }
        // The next slot itself has already returned, so with nextSlot 5 the indexes 0 to 3 are
        // clear, while index 5 and later keep current, which is State_Lock on a marker not yet
        // updated.
        return slotIdx < nextSlot ? S::State_Clear : current;
    }
    return chapter < nextChapter ? S::State_Clear : S::State_Lock;
}

void NStageSlotGui::UpdateStageSlotGui(int chapter, int slotIdx, int nextChapter, int nextSlot,
                                       int lastClearSlot) {
    m_ChapterIndex = chapter;
    m_StageIndex = slotIdx + 1;
    m_StageSlotGuiState =
        SlotState(chapter, slotIdx, nextChapter, nextSlot, lastClearSlot, m_StageSlotGuiState);
    // A stage the temple store holds no occupation record of reads as unoccupied.
    const NTempleInven* temple = NTempleInven::sm_Instance.Get();
    const NStageOccupationNet* record = temple ? temple->GetStageOccupationInfo(slotIdx + 1) : nullptr;
    m_OccupationValue = record ? record->occupation : 0;
    // Called without a record too, because this call is also what redraws the marker; it then
    // shows 0%.
    ApplyOccupation(record && record->attacked, m_OccupationValue);
}

// An attacked stage takes a monster state whatever the lock rule gave, so the state must change
// before the redraw at the end. Attacked with 35 gives State_Monster, "35%" and a slider at 0.35;
// attacked with 0 gives State_EpicMonster and an empty slider.
void NStageSlotGui::ApplyOccupation(bool attacked, int occupation) {
    if (attacked) {
        m_StageSlotGuiState =
            occupation > 0 ? NStageSlotGuiState::State_Monster : NStageSlotGuiState::State_EpicMonster;
    }
    m_OccupationValue = occupation;
    if (eng::GuiLabel* label = m_Occupation.Get()) {
        label->SetText(std::to_string(occupation) + "%");
    }
    if (eng::GuiSlider* slider = m_OccupationSlider.Get()) {
        slider->SetValue(occupation < 1 ? 0.0f : static_cast<float>(occupation) / 100.0f);
    }
    UpdateStageSlotGuiState();
}

void NStageSlotGui::UpdateStageSlotGuiState() {
    using S = NStageSlotGuiState;
    const S state = m_StageSlotGuiState;
    SetSlotPartShown(m_SlotLock, state == S::State_Lock);
    SetSlotPartShown(m_SlotUnLock, state == S::State_UnLock || state == S::State_UnLockNew);
    SetSlotPartShown(m_SlotClear,
                     state == S::State_Clear || state == S::State_Monster || state == S::State_EpicMonster);
    SetSlotPartShown(m_Monster, state == S::State_Monster);
    SetSlotPartShown(m_EpicMonster, state == S::State_EpicMonster);
    const bool open = state != S::State_Lock;
    if (eng::GuiLabel* label = m_Occupation.Get()) {
        label->Owner().SetActive(open);
    }
    if (eng::GuiSlider* slider = m_OccupationSlider.Get()) {
        slider->Owner().SetActive(open);
    }
    // A newly unlocked slot starts with its path hidden, since Update shows the segments one by
    // one; other open states show the whole path at once.
    SetAllShown(m_ConnectList, open && state != S::State_UnLockNew);
    SetAllShown(m_ConnectFlashList, false);
    if (state == S::State_UnLockNew) {
        m_ConnectIdx = 0;
        // The first segment shows on the next frame.
        m_ConnectProcTime = m_ConnectWaitTime;
    }
}

void NStageSlotGui::Update() {
    // Without segments there is nothing to reveal and the state stays State_UnLockNew, which shows
    // the same unlocked part as State_UnLock.
    if (m_StageSlotGuiState != NStageSlotGuiState::State_UnLockNew || m_ConnectList.empty()) {
        return;
    }
    m_ConnectProcTime += eng::Time::DeltaTime();
    if (m_ConnectProcTime < m_ConnectWaitTime) {
        return;
    }
    const auto index = static_cast<std::size_t>(m_ConnectIdx);
    if (index < m_ConnectList.size()) {
        SetSlotPartShown(m_ConnectList[index], true);
    }
    // Checked apart from the segments, so a flash list shorter than the segment list only leaves
    // the later segments without a flash.
    if (index < m_ConnectFlashList.size()) {
        if (eng::SceneObject* flash = m_ConnectFlashList[index].Get()) {
            RestartFlash(*flash);
        }
    }
    ++m_ConnectIdx;
    // The time is not reset: after the first segment one more shows each frame.
    if (static_cast<std::size_t>(m_ConnectIdx) >= m_ConnectList.size()) {
        // With three segments this is reached on the third reveal, when the index becomes 3. No
        // redraw is needed: both unlocked states show the same slot part, and the segments are
        // already on.
        m_StageSlotGuiState = NStageSlotGuiState::State_UnLock;
    }
}

void NStageSlotGui::OnClick_OpenAventureGameDlg() {
    NDataManager* data = NDataManager::sm_Instance.Get();
    NUserInstance* user = NUserInstance::sm_Instance.Get();
    // A stage can only be found when user is set, so the code after the null check uses user
    // without testing it again.
    const std::shared_ptr<const NStageData> stage =
        data && user ? data->FindStageData(m_ChapterIndex, m_StageIndex, user->LastLevelOfDifficulty())
                     : nullptr;
    if (!stage) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Adventure_0001"), nullptr, "");
        return;
    }
    // The stage right after the depth reached may be played: at depth 14, stage 15 passes and
    // stage 16 gets the notice.
    if (stage->m_StageIndex > user->GetStageDepth(NStageDepth::Adventure) + 1) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_Adventure_0003"), nullptr, "");
        return;
    }
    // The scene manager checks the stage again as it opens the start dialog.
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->OpenStartAdventureGameDlg(m_ChapterIndex, m_StageIndex);
    }
}

void NStageSlotGui::OnClick_OpenTempleDlg() {
    // The chapter's crystal dungeon stands in slot 9; no step is chosen beforehand.
    if (NAdventureManager* manager = NAdventureManager::sm_Instance.Get()) {
        manager->OpenCrystalDungeonDlg(m_ChapterIndex, 9, -1);
    }
}
