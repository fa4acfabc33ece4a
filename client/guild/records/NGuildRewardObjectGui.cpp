/*
 * Draws one rank band of a guild reward table: the ranks it covers, one reward amount, and marks
 * for the member's own band. SetRewardData copies the band and draws it unmarked; a later
 * UpdateGui call sets the marks for the same band. The amounts are not in the band itself but are
 * looked up in NDataManager by its reward id.
 */
#include "client/guild/records/NGuildRewardObjectGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {

// Takes the first entry of the given kind and does not add up later ones: entries of 100 and 50
// gold give 100. Null entries are skipped, and a kind that isn't there gives 0.
int RewardFirstCount(const NRewardData& reward, NRewardReposit reposit) {
    for (const auto& entry : reward.m_Rewards) {
        if (entry && entry->Reposit() == reposit) {
            return entry->GetCount(NRewardData::NRewardBase::CountType::Min);
        }
    }
    return 0;
}

}  // namespace

void NGuildRewardObjectGui::SetRewardData(const NGuildRewardData& data) {
    // The band is copied, so the row doesn't depend on the caller's data staying alive.
    m_RewardData = data;
    UpdateGui(false, false);
}

void NGuildRewardObjectGui::UpdateGui(bool Select, bool Rewarded) {
    if (eng::SceneObject* mark = m_SelectMark.Get()) {
        mark->SetActive(Select);
    }
    if (eng::SceneObject* stamp = m_Rewarded.Get()) {
        // The stamp needs both flags, so a caller may pass the same Rewarded value for every row
        // and only the selected one shows it.
        stamp->SetActive(Select && Rewarded);
    }
    int gold = 0, ruby = 0, flag = 0;
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Reward ids start at 1. With no band, a lower id or no data manager, all three amounts stay
    // 0.
    if (m_RewardData && m_RewardData->m_RewardId >= 1 && data) {
        if (NRowRef<NRewardData> reward = data->FindRewardData(m_RewardData->m_RewardId)) {
            gold = RewardFirstCount(*reward, NRewardReposit::GoldInven);
            ruby = RewardFirstCount(*reward, NRewardReposit::RubyInven);
            flag = RewardFirstCount(*reward, NRewardReposit::FlagInven);
        }
    }
    const int rankMin = m_RewardData ? m_RewardData->m_RankMin : 0;
    const int rankMax = m_RewardData ? m_RewardData->m_RankMax : 0;
    if (eng::GuiLabel* rank = m_Rank.Get()) {
        // Ranks 4 to 10 give the range text, while 1 to 1 gives the single rank. Without a band
        // both are 0, which takes the single form.
        rank->SetText(rankMin < rankMax
                          ? eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), rankMin, rankMax)
                          : eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), rankMin));
    }
    eng::GuiLabel* label = m_Reward.Get();
    if (!label) {
        return;
    }
    // One currency is shown even if the reward holds several, with gold before rubies before
    // flags: 1000 gold and 5 rubies show only the gold.
    if (gold >= 1) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Reward_RewardGold"),
                                               NUtil::GetMoneyString(gold, 0)));
    } else if (ruby >= 1) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Reward_RewardRuby"), ruby));
    } else if (flag >= 1) {
        label->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_Reward_RewardFlag"), flag));
    }
}

void NGuildRewardObjectGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildRewardObjectGui>();
        row->m_Rank = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "Rank", -150.0f, 0.0f, 200));
        row->m_Reward =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(root, "Reward", 100.0f, 0.0f, 240));
        row->m_SelectMark =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "SelectMark", -260.0f, 0.0f));
        row->m_Rewarded =
            eng::Ref<eng::SceneObject>(NMessageBoxSlots::AddChild(root, "Rewarded", 240.0f, 0.0f));
    });
}
