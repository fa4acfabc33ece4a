#pragma once

#include "client/data/NStoryData.h"
#include "client/gui/NGuiBase.h"
#include "client/modes/adventure/NStageRewadFrame.h"

#include <memory>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NStoryInfomationNeedHerosGui;
class NStoryInfomationLockHerosGui;

// A story stage's information: title, story text and picture, the heroes it needs and forbids, and the
// way into the battle ready panel.
class NStoryInfomationDlg : public NGuiBase {
    ENG_CLASS(NStoryInfomationDlg, NGuiBase)
public:
    static constexpr const char* kReadyPanelPath = "bundle/gui/raid/NPanelGameReadyGuiPreFab";
    static inline eng::Ref<NStoryInfomationDlg> sm_Instance;

    eng::Ref<eng::GuiLabel> m_TxCaption;
    eng::Ref<eng::GuiLabel> m_TxStory;
    eng::Ref<eng::GuiSprite> m_StoryPic;
    // What the story stage gives.
    eng::Ref<NStageRewadFrame> m_StageRewardFrame;
    eng::Ref<NStoryInfomationNeedHerosGui> m_StoryInfomationNeedHerosGui;
    eng::Ref<NStoryInfomationLockHerosGui> m_NStoryInfomationLockHerosGui;

    void Awake() override;
    void OnDestroy() override;

    const std::shared_ptr<const NStoryData>& StoryData() const { return m_StoryData; }
    // Stores the story and, when there is one, shows it.
    void SetStoryData(std::shared_ptr<const NStoryData> storyData);
    void UpdateStoryInfomationDlg();
    void OnClick_EnterStory();

private:
    std::shared_ptr<const NStoryData> m_StoryData;
};

ENG_OPERATIONS(NStoryInfomationDlg, ENG_OP(UpdateStoryInfomationDlg), ENG_OP(OnClick_EnterStory))
