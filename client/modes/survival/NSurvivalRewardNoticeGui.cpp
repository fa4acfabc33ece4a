/*
 * Builds and fills the season-end notice from one row of the death temple reward table. UpdateGui
 * keeps a copy of the row, takes the ruby count from its reward bundle and has PlaceText word the
 * place. RegisterTemplate wires the message label that UpdateGui writes to.
 */
#include "client/modes/survival/NSurvivalRewardNoticeGui.h"

#include "client/base/NUtil.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardDeathTempleData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/challenge/NChallengeRewardObjectGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

void NSurvivalRewardNoticeGui::Awake() {
    sm_Instance = eng::Ref<NSurvivalRewardNoticeGui>(this);
}

void NSurvivalRewardNoticeGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Clears the shared reference just when it still points here, so a newer notice stays
    // registered.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NSurvivalRewardNoticeGui::PlaceText(const NRewardDeathTempleData& row) {
    if (row.m_RewardType == 4) {
        return eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange_DeathTemple"), row.m_RankMax);
    }
    if (row.m_RewardType != 1) {
        return {};
    }
    // Equal bounds give a single place: 1 and 1 use Format_Rankings with 1, while 4 and 10 use
    // Format_RankingsRange with both numbers.
    return row.m_RankMin == row.m_RankMax
               ? eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), row.m_RankMin)
               : eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), row.m_RankMin, row.m_RankMax);
}

void NSurvivalRewardNoticeGui::UpdateGui(const NRewardDeathTempleData& row) {
    // The caller's row is copied, so Row() does not depend on how long the caller keeps it. The
    // copy is stored even when the reward bundle is missing and the message stays unchanged.
    m_Row = std::make_shared<const NRewardDeathTempleData>(row);
    const NRewardData* reward = row.m_RewardData.get();
    if (!reward) {
        return;
    }
    const int rubies =
        NChallengeRewardObjectGui::FirstCountOf(reward, static_cast<int>(NRewardReposit::RubyInven));
    if (eng::GuiLabel* label = m_Message.Get()) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Message_DeathTower_RewardNotice"), PlaceText(row),
                                               NUtil::Localize("Item_NS_Ruby"), rubies));
    }
}

void NSurvivalRewardNoticeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* notice = root.AddComponent<NSurvivalRewardNoticeGui>();
        NMessageBoxSlots::BuildFrame(root, *notice, 500, 300);
        notice->m_Message = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Message", 40.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -110.0f, notice, "OnClick_Close", "Tag_Confirm");
    });
}
