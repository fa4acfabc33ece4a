/*
 * Fills the dialog from one story row and, on entering, hands that story's stage to the battle
 * ready panel. Both paths find the stage through the row's story index, so a story without a stage
 * row shows its text and picture but cannot be entered.
 */
#include "client/modes/story/NStoryInfomationDlg.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NPanelGameReadyGui.h"
#include "client/data/NDataManager.h"
#include "client/data/NStageData.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/story/NStoryInfomationLockHerosGui.h"
#include "client/modes/story/NStoryInfomationNeedHerosGui.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"

void NStoryInfomationDlg::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NStoryInfomationDlg>(this);
}

void NStoryInfomationDlg::OnDestroy() {
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    NGuiBase::OnDestroy();
}

// A null story clears what is held and leaves the widgets as they were; OnClick_EnterStory then
// does nothing.
void NStoryInfomationDlg::SetStoryData(std::shared_ptr<const NStoryData> storyData) {
    m_StoryData = std::move(storyData);
    if (m_StoryData) {
        UpdateStoryInfomationDlg();
    }
}

void NStoryInfomationDlg::UpdateStoryInfomationDlg() {
    if (!m_StoryData) {
        return;
    }
    if (eng::GuiLabel* caption = m_TxCaption.Get()) {
        caption->SetText(NUtil::Localize(m_StoryData->m_Subject));
    }
    if (eng::GuiLabel* story = m_TxStory.Get()) {
        story->SetText(NUtil::Localize(m_StoryData->m_Story));
    }
    if (eng::GuiSprite* picture = m_StoryPic.Get()) {
        picture->SetSpriteName(m_StoryData->m_StorySprite);
        if (const auto atlas = m_StoryData->GetAtlas()) {
            picture->SetAtlasName(atlas->path);
        }
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<const NStageData> stage = data ? data->FindStageData(m_StoryData->m_StoryIndex) : nullptr;
    // Caption, text and picture are already set here; without a stage the rewards and both hero
    // lists are left untouched.
    if (!stage) {
        return;
    }
    if (NStageRewadFrame* frame = m_StageRewardFrame.Get()) {
        // The stage is moved out, so it must not be read below this point. The frame needs it
        // before it is told to update.
        frame->m_StageData = std::move(stage);
        frame->StartUpdateGui();
    }
    if (NStoryInfomationNeedHerosGui* needed = m_StoryInfomationNeedHerosGui.Get()) {
        needed->SetStoryData(m_StoryData);
        needed->UpdateStoryInfomationNeedHerosGui();
    }
    if (NStoryInfomationLockHerosGui* locked = m_NStoryInfomationLockHerosGui.Get()) {
        locked->SetStoryData(m_StoryData);
        locked->UpdateStoryInfomationLockHerosGui();
    }
}

void NStoryInfomationDlg::OnClick_EnterStory() {
    NStageInstance* stages = NStageInstance::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Both lookups are checked before anything is written, so a failed entry leaves the stage
    // instance unchanged and the dialog open.
    if (!stages || !data || !m_StoryData) {
        return;
    }
    const std::shared_ptr<const NStageData> stage = data->FindStageData(m_StoryData->m_StoryIndex);
    if (!stage) {
        return;
    }
    // The stage, its chapter and the two titles are set before the panel is pushed, so they are in
    // place when it opens.
    stages->TryGameData().SetTryStageData(stage);
    stages->SetTryCrystalChapter(stage->m_Chapter);
    NPanelGameReadyGui::sm_titleName = NUtil::Localize("Label_Story_Ready");
    NPanelGameReadyGui::sm_troopName = NUtil::Localize("Label_Story_Mode");
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kReadyPanelPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    OnClick_Close();
}
