#include "client/modes/challenge/NChallengeRewardNoticeGui.h"

#include "client/data/NRewardPvpData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NChallengeRewardNoticeGui::UpdateGui(const std::vector<std::shared_ptr<const NRewardPvpData>>& rows) {
    if (rows.empty()) {
        return;
    }
    for (const auto& row : rows) {
        if (row) {
            m_RewardQueue.push_back(row);
        }
    }
    ShowFirst();
}

void NChallengeRewardNoticeGui::OnClick_Next() {
    if (!m_RewardQueue.empty()) {
        m_RewardQueue.pop_front();
    }
    if (m_RewardQueue.empty()) {
        OnClick_Close();
        return;
    }
    ShowFirst();
}

void NChallengeRewardNoticeGui::ShowFirst() {
    eng::GuiLabel* label = m_TxReward.Get();
    if (!label || m_RewardQueue.empty()) {
        return;
    }
    // A band of ranks (kind 1) or the top share of the league in percent.
    const NRewardPvpData& row = *m_RewardQueue.front();
    label->SetText(row.m_RewardType == 1 ? eng::TextFormat::Format("{0}~{1}", row.m_RankMin, row.m_RankMax)
                                         : eng::TextFormat::Format("{0}%", row.m_RankMax));
}

void NChallengeRewardNoticeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* notice = root.AddComponent<NChallengeRewardNoticeGui>();
        NMessageBoxSlots::BuildFrame(root, *notice, 600, 320);
        notice->m_TxReward = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxReward", 40.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Next", 0.0f, -110.0f, notice, "OnClick_Next", "Tag_Confirm");
    });
}
