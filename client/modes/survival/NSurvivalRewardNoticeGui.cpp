#include "client/modes/survival/NSurvivalRewardNoticeGui.h"

#include "client/data/NRewardDeathTempleData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NSurvivalRewardNoticeGui::Awake() {
    sm_Instance = eng::Ref<NSurvivalRewardNoticeGui>(this);
}

void NSurvivalRewardNoticeGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSurvivalRewardNoticeGui::UpdateGui(const NRewardDeathTempleData& row) {
    m_Row = std::make_shared<const NRewardDeathTempleData>(row);
    if (eng::GuiLabel* label = m_TxRank.Get()) {
        // A band by rank names its ranks; a band by share names its top percentage.
        label->SetText(row.m_RewardType == 2 ? eng::TextFormat::Format("{0}%", row.m_RankMax)
                       : row.m_RankMin == row.m_RankMax
                           ? eng::TextFormat::Format("{0}", row.m_RankMin)
                           : eng::TextFormat::Format("{0} - {1}", row.m_RankMin, row.m_RankMax));
    }
}

void NSurvivalRewardNoticeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* notice = root.AddComponent<NSurvivalRewardNoticeGui>();
        NMessageBoxSlots::BuildFrame(root, *notice, 500, 300);
        notice->m_TxRank = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxRank", 40.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, notice, "OnClick_Close", "Tag_Confirm");
    });
}
