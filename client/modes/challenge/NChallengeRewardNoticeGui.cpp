/*
 * Shows season rewards one after another in a single message window. UpdateGui queues the reward
 * rows and draws the front one; OnClick_Next drops the front and draws the following one, or
 * closes the window when the queue is empty. The front of m_RewardQueue is therefore the reward on
 * screen. The reward type of a row decides both the widgets and the sentence: types 1 and 4 speak
 * of a rank, types 2 and 3 of a tier worked out from the row's lowest points.
 */
#include "client/modes/challenge/NChallengeRewardNoticeGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardPvpData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/modes/challenge/NChallengeRewardObjectGui.h"
#include "client/wire/NRewardReposit.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

void NChallengeRewardNoticeGui::UpdateGui(const std::vector<std::shared_ptr<const NRewardPvpData>>& rows) {
    if (rows.empty()) {
        return;
    }
    // Null rows are dropped here. New rows go behind those still waiting, so a second call while
    // the window is open keeps the current reward in front.
    for (const auto& row : rows) {
        if (row) {
            m_RewardQueue.push_back(row);
        }
    }
    ShowFirst();
}

// The front is the reward just read, so it is removed before the test for more; with one reward
// queued, the first press closes the window.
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

// Type 4 is a percentage and uses only the upper bound: a maximum of 10 gives "10%". Otherwise
// equal bounds give one number, such as "3", and bounds of 4 and 10 give "4~10".
std::string NChallengeRewardNoticeGui::RankText(const NRewardPvpData& row) {
    if (row.m_RewardType == 4) {
        return eng::TextFormat::Format("{0}%", row.m_RankMax);
    }
    return row.m_RankMin == row.m_RankMax ? std::to_string(row.m_RankMax)
                                          : eng::TextFormat::Format("{0}~{1}", row.m_RankMin, row.m_RankMax);
}

std::string NChallengeRewardNoticeGui::Sentence(const NRewardPvpData& row) {
    const NRewardData* reward = row.m_RewardData.get();
    const int rubies =
        NChallengeRewardObjectGui::FirstCountOf(reward, static_cast<int>(NRewardReposit::RubyInven));
    const int trophies =
        NChallengeRewardObjectGui::FirstCountOf(reward, static_cast<int>(NRewardReposit::TrophyInven));
    const std::string ruby = NUtil::Localize("Item_NS_Ruby");
    const std::string trophy = NUtil::Localize("Item_NS_Trophy");
    // The keys without the 02 suffix take no trophies.
    const auto say = [&](const char* key, const std::string& what) {
        return trophies < 1 ? eng::TextFormat::Format(NUtil::Localize(key), what, ruby, rubies)
                            : eng::TextFormat::Format(NUtil::Localize(std::string(key) + "02"), what, ruby,
                                                      rubies, trophy, trophies);
    };
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(row.m_PointMin);
    const Tier tier = NDataManager::FindPvpTierByLP(row.m_PointMin);
    const std::string groupName =
        NUtil::Localize(eng::TextFormat::Format("TierGroup_{0}", eng::EnumToString(group)));
    const std::int32_t step = NPvpInfo::ConvertTierNum(tier);
    switch (row.m_RewardType) {
        case 1:
            return say("Format_RankRewardNotice", RankText(row));
        // Cannot go through say, because the form without trophies has its own 01 suffix. It also
        // passes the bare number, without the percent sign that RankText adds.
        case 4:
            return trophies < 1 ? eng::TextFormat::Format(NUtil::Localize("Format_RankPerRewardNotice01"),
                                                          row.m_RankMax, ruby, rubies)
                                : eng::TextFormat::Format(NUtil::Localize("Format_RankPerRewardNotice02"),
                                                          row.m_RankMax, ruby, rubies, trophy, trophies);
        case 2:
            // The Champion group is named without a step number; the other groups are followed by
            // theirs.
            return say("Format_GradeRewardNotice", group == TierGroup::Champion
                                                       ? groupName
                                                       : eng::TextFormat::Format("{0} {1}", groupName, step));
        case 3:
            return say("Format_FirstGradeRewardNotice", eng::TextFormat::Format("{0}{1}", groupName, step));
        // An unknown reward type gives an empty sentence, which ShowFirst then writes as an empty
        // message.
        default:
            return {};
    }
}

void NChallengeRewardNoticeGui::ShowFirst() {
    // A front row without reward data leaves the widgets as they were; it stays queued until
    // OnClick_Next removes it.
    if (m_RewardQueue.empty() || !m_RewardQueue.front() || !m_RewardQueue.front()->m_RewardData) {
        return;
    }
    const NRewardPvpData& row = *m_RewardQueue.front();
    // At most one of the two is true, so the rank text and the tier emblem are not shown together;
    // an unknown type hides both.
    const bool byRank = row.m_RewardType == 1 || row.m_RewardType == 4;
    const bool byTier = row.m_RewardType == 2 || row.m_RewardType == 3;
    const Tier tier = NDataManager::FindPvpTierByLP(row.m_PointMin);
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(NDataManager::FindPvpTierGroupByLP(row.m_PointMin), tier, groupSprite, tierSprite);
    if (eng::GuiSprite* emblem = m_GroupEmblem.Get()) {
        emblem->Owner().SetActive(byTier);
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiLabel* number = m_TireNum.Get()) {
        const std::int32_t step = NPvpInfo::ConvertTierNum(tier);
        // For Champion the number is blanked through its text. For the other tiers a step of 0
        // hides the label's object, and any other step shows it again, which matters because the
        // same label serves every reward in the queue.
        if (tier == Tier::Champion) {
            number->SetText(std::string());
        } else {
            number->Owner().SetActive(step != 0);
            number->SetText(std::to_string(step));
        }
    }
    if (eng::GuiLabel* rank = m_TxReward.Get()) {
        rank->Owner().SetActive(byRank);
        if (byRank) {
            rank->SetText(RankText(row));
        }
    }
    if (eng::GuiLabel* message = m_Message.Get()) {
        message->SetText(Sentence(row));
    }
}

// Registers a builder under kPath that makes the window in code. The builder itself assigns only
// the rank and message labels, and ShowFirst tests each widget before using it. The button names
// its handler as a string, so renaming OnClick_Next means changing it here too.
void NChallengeRewardNoticeGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* notice = root.AddComponent<NChallengeRewardNoticeGui>();
        NMessageBoxSlots::BuildFrame(root, *notice, 600, 320);
        notice->m_TxReward = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxReward", 40.0f));
        notice->m_Message = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxMessage", -20.0f));
        NMessageBoxSlots::AddButton(root, "Btn_Next", 0.0f, -110.0f, notice, "OnClick_Next", "Tag_Confirm");
    });
}
