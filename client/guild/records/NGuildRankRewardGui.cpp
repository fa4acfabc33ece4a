/*
 * Shows one reward band of the guild war: what earns it, the emblem and number of the matching
 * tier, and up to three reward lines. SetRewardData stores the shared band and redraws at once,
 * and UpdateGui derives everything on screen from that stored band. Reward lines are filled from
 * the top through UpdateRewardText, which passes the next free index along. The tier is looked up
 * from the band's minimum points, even when the band is earned by rank.
 */
#include "client/guild/records/NGuildRankRewardGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/modes/challenge/NChallengeRewardObjectGui.h"
#include "client/wire/NRewardReposit.h"
#include "client/resources/NObjectTemplate.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

// A null band is accepted: the redraw then falls back to the default figures.
void NGuildRankRewardGui::SetRewardData(std::shared_ptr<const NGuildWarRewardData> row) {
    m_RewardData = std::move(row);
    UpdateGui();
}

int NGuildRankRewardGui::UpdateRewardText(const std::string& message, int index) {
    // An unusable index comes back unchanged as well, so calls can be chained without checking how
    // many lines the template has.
    if (message.empty() || index < 0 || static_cast<std::size_t>(index) >= m_Rewards.size()) {
        return index;
    }
    eng::GuiLabel* line = m_Rewards[static_cast<std::size_t>(index)].Get();
    if (!line) {
        return index;
    }
    line->Owner().SetActive(true);
    line->SetText(message);
    return index + 1;
}

void NGuildRankRewardGui::UpdateGui() {
    const NGuildWarRewardData* row = m_RewardData.get();
    // Without a band the kind reads -1 and every figure 0.
    const int type = row ? row->m_RewardType : -1;
    const std::uint32_t rankMin = row ? row->m_RankMin : 0;
    const std::uint32_t rankMax = row ? row->m_RankMax : 0;
    const std::uint32_t pointMin = row ? row->m_PointMin : 0;
    const NRewardData* reward = row ? row->m_RewardData.get() : nullptr;
    // Rubies and diamonds are picked out by where the reward is delivered; the item comes from the
    // reward's representative entry.
    const int ruby =
        NChallengeRewardObjectGui::FirstCountOf(reward, static_cast<int>(NRewardReposit::RubyInven));
    const int diamond =
        NChallengeRewardObjectGui::FirstCountOf(reward, static_cast<int>(NRewardReposit::DiamondInven));
    std::shared_ptr<const NItemData> item;
    int itemCount = 0;
    NDataManager::GetRewardRepresentative(reward, item, itemCount);
    // Drops any count that came back without an item to go with it.
    if (!item) {
        itemCount = 0;
    }

    if (eng::GuiLabel* rank = m_Rank.Get()) {
        rank->Owner().SetActive(true);
        // Kind 1 is earned by rank and every other kind by points. Ranks 2 to 5 use the range
        // text, while 1 to 1 fails the less-than test and shows the single rank 1. A missing band
        // has kind -1 and so reads as a points band from 0.
        if (type == 1) {
            rank->SetText(
                rankMin < rankMax
                    ? eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), rankMin, rankMax)
                    : eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), rankMin));
        } else {
            rank->SetText(eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), pointMin));
        }
    }
    if (eng::GuiTable* table = m_RankPointTable.Get()) {
        table->Reposition();
    }

    // Hides all lines first, because UpdateRewardText only switches lines on. Otherwise a band
    // with fewer rewards would still show lines of the band drawn before it.
    for (const auto& line : m_Rewards) {
        if (eng::GuiLabel* shown = line.Get()) {
            shown->Owner().SetActive(false);
        }
    }
    int index = 0;
    if (ruby >= 1) {
        index = UpdateRewardText(eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardRuby"), ruby),
                                 index);
    }
    if (diamond > 0) {
        index = UpdateRewardText(
            eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardDia"), diamond), index);
    }
    if (item) {
        UpdateRewardText(eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardItem"),
                                                 item->GetItemNameNS(), itemCount),
                         index);
    }
    // Comes after the lines are switched on and off, so the grid is laid out for the set now
    // showing.
    if (eng::GuiGrid* grid = m_RewardGrid.Get()) {
        grid->Reposition();
    }

    const TierGroup group = NDataManager::FindGuildWarTierGroupByLP(pointMin);
    const Tier tier = NDataManager::FindGuildWarTierByLP(pointMin);
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
    if (eng::GuiSprite* emblem = m_GroupEmblem.Get()) {
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiLabel* desc = m_Desc.Get()) {
        std::string text;
        // Only kind 3 has a description. It starts as the tier group's localized name, looked up
        // by the group's enum text, and is then wrapped in the reward format. If that format is
        // empty, the bare group name stays. Other kinds clear the label.
        if (type == 3) {
            text = NUtil::Localize("TierGroup_" + eng::EnumToString(group));
            const std::string format = NUtil::Localize("FormatTagPvpTierFirstReward");
            if (!format.empty()) {
                text = eng::TextFormat::Format(format, text);
            }
        }
        desc->SetText(text);
    }
    if (eng::GuiLabel* number = m_TireNum.Get()) {
        // Champion has no number beside its emblem, so the text is blanked. In the other groups
        // the label is hidden when the tier converts to 0 and shown again for any other number.
        if (group == TierGroup::Champion) {
            number->SetText(std::string());
        } else {
            const std::int32_t n = NPvpInfo::ConvertTierNum(tier);
            number->SetText(std::to_string(n));
            number->Owner().SetActive(n != 0);
        }
    }
}

void NGuildRankRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NGuildRankRewardGui>();
        root.AddComponent<eng::GuiWidget>()->SetDimensions(600, 80);
        eng::SceneObject* emblem = NMessageBoxSlots::AddChild(root, "GroupEmblem", -260.0f, 0.0f);
        row->m_GroupEmblem = eng::Ref<eng::GuiSprite>(emblem->AddComponent<eng::GuiSprite>());
        row->m_TireNum =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*emblem, "TireNum", 0.0f, -20.0f, 40));
        eng::SceneObject* rankPoint = NMessageBoxSlots::AddChild(root, "RankPointTable", -130.0f, 0.0f);
        row->m_RankPointTable = eng::Ref<eng::GuiTable>(rankPoint->AddComponent<eng::GuiTable>());
        row->m_Rank =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*rankPoint, "Rank", 0.0f, 10.0f, 160));
        row->m_Desc =
            eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*rankPoint, "Desc", 0.0f, -20.0f, 160));
        eng::SceneObject* rewards = NMessageBoxSlots::AddChild(root, "RewardGrid", 120.0f, 25.0f);
        auto* grid = rewards->AddComponent<eng::GuiGrid>();
        grid->SetArrangement(eng::GuiGrid::Arrangement::Vertical);
        grid->SetCellHeight(25.0f);
        row->m_RewardGrid = eng::Ref<eng::GuiGrid>(grid);
        // The order of m_Rewards is the order in which lines are filled. UpdateGui writes at most
        // three, one each for rubies, diamonds and the item.
        for (int i = 0; i < 3; ++i) {
            const std::string name = "Reward" + std::to_string(i);
            row->m_Rewards.emplace_back(
                NMessageBoxSlots::AddLabelAt(*rewards, name.c_str(), 0.0f, 0.0f, 260));
        }
    });
}
