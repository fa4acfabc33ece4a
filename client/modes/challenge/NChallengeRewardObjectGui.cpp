/*
 * Draws one row of the league's reward table from a shared row record. SetRewardData stores the
 * record and runs UpdateGui, which reads the payouts through FirstCountOf, sets the rank, point
 * and payout widgets and lays out their table and grid. It then branches on the reward type: rank
 * and share rows finish with RankText, while the others go on to the tier emblem, description and
 * step number. Widgets are held by references that may be empty, so each use tests the reference
 * first and skips a missing widget.
 */
#include "client/modes/challenge/NChallengeRewardObjectGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NRewardData.h"
#include "client/data/NRewardPvpData.h"
#include "client/model/modes/NPvpInfo.h"
#include "client/wire/NRewardReposit.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/EnumTable.h"
#include "engine/text/TextFormat.h"

namespace {

void ShowRewardText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

// Switches the scene object that owns the widget, so whatever else sits on or below that object
// goes with it. W can be any widget type with an Owner(); labels and sprites are passed here.
template <class W>
void ShowRewardPart(const eng::Ref<W>& part, bool shown) {
    if (W* live = part.Get()) {
        live->Owner().SetActive(shown);
    }
}

void ShowRewardObject(const eng::Ref<eng::SceneObject>& object, bool shown) {
    if (eng::SceneObject* live = object.Get()) {
        live->SetActive(shown);
    }
}

}  // namespace

// Takes the lower bound of the first matching entry and stops there, so later entries for the same
// store are not added up: ruby entries of 5 and 7 give 5. The 0 for a null reward or no match is
// what UpdateGui reads as a counter to hide.
int NChallengeRewardObjectGui::FirstCountOf(const NRewardData* reward, int reposit) {
    if (!reward) {
        return 0;
    }
    for (const NRewardData::RewardInfo& entry : reward->GetRewardAll()) {
        if (static_cast<int>(entry.reposit) == reposit) {
            return entry.min;
        }
    }
    return 0;
}

// A lower rank of 0 never makes a band. With type 4, ranks 0 and 10 give "10%"; ranks 11 and 20
// give "11 ~ 20" for any type; ranks 1 and 1 of another type give "1".
std::string NChallengeRewardObjectGui::RankText(const NRewardPvpData& row) {
    if (row.m_RankMin != 0 && row.m_RankMin < row.m_RankMax) {
        return eng::TextFormat::Format("{0} ~ {1}", row.m_RankMin, row.m_RankMax);
    }
    return row.m_RewardType == 4 ? eng::TextFormat::Format("{0}%", row.m_RankMax)
                                 : std::to_string(row.m_RankMax);
}

void NChallengeRewardObjectGui::SetRewardData(std::shared_ptr<const NRewardPvpData> row) {
    m_RewardData = std::move(row);
    UpdateGui();
}

void NChallengeRewardObjectGui::UpdateGui() {
    // Without a row the widgets keep what they showed before.
    if (!m_RewardData) {
        return;
    }
    const NRewardPvpData& row = *m_RewardData;
    // May be null for a row without a reward; FirstCountOf then gives 0 and the representative
    // lookup below tests for it.
    const NRewardData* reward = row.m_RewardData.get();
    const int ruby = FirstCountOf(reward, static_cast<int>(NRewardReposit::RubyInven));
    const int trophy = FirstCountOf(reward, static_cast<int>(NRewardReposit::TrophyInven));
    const int diamond = FirstCountOf(reward, static_cast<int>(NRewardReposit::DiamondInven));
    std::shared_ptr<const NItemData> item;
    int itemCount = 0;
    NDataManager::GetRewardRepresentative(reward, item, itemCount);
    // A representative the row names as paid into a counter it shows already (its rubies, say) is not listed
    // twice.
    const NRewardData::NRepositIndexCount* named = reward ? reward->Representative() : nullptr;
    const NRewardReposit itemStore = named ? named->reposit : NRewardReposit::None;
    // The store and its counter must both match. A representative paid into the ruby store is
    // dropped while ruby is 10, but kept while ruby is 0, since no counter would show it then.
    const bool counted = (itemStore == NRewardReposit::RubyInven && ruby > 0) ||
                         (itemStore == NRewardReposit::TrophyInven && trophy > 0) ||
                         (itemStore == NRewardReposit::DiamondInven && diamond > 0);
    if (counted) {
        item = nullptr;
    }

    ShowRewardPart(m_Rank, row.m_RewardType == 1);
    // Ranks 4 and 10 use the range format with both numbers; ranks 1 and 1 use the single format
    // with the lower one.
    if (row.m_RewardType == 1) {
        ShowRewardText(m_Rank,
                       row.m_RankMin < row.m_RankMax
                           ? eng::TextFormat::Format(NUtil::Localize("Format_RankingsRange"), row.m_RankMin,
                                                     row.m_RankMax)
                           : eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), row.m_RankMin));
    }
    ShowRewardText(m_Point, eng::TextFormat::Format(NUtil::Localize("Format_PointOver"), row.m_PointMin));
    // Laid out after the rank label's visibility and both texts are set, so the table measures
    // their final state.
    if (eng::GuiTable* table = m_RankPointTable.Get()) {
        table->Reposition();
    }
    ShowRewardObject(m_RewardRubyObj, ruby > 0);
    ShowRewardText(m_RewardRuby, NUtil::GetMoneyString(std::to_string(ruby)));
    ShowRewardObject(m_RewardTrophyObj, trophy > 0);
    ShowRewardText(m_RewardTrophy, NUtil::GetMoneyString(std::to_string(trophy)));
    // Each counter shows only what the row pays, as the ruby and trophy parts do: no "0 diamonds".
    ShowRewardPart(m_RewardDiamond, diamond > 0);
    ShowRewardText(m_RewardDiamond,
                   eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardDia"), diamond));
    ShowRewardPart(m_RewardItem, item != nullptr);
    if (item) {
        ShowRewardText(m_RewardItem, eng::TextFormat::Format(NUtil::Localize("FormatChallengeRewardItem"),
                                                             item->GetItemNameNS(), itemCount));
    }
    // Runs once every payout part has been shown or hidden; laid out earlier, the grid would place
    // the parts by their old visibility.
    if (eng::GuiGrid* grid = m_RewardGrid.Get()) {
        grid->Reposition();
    }

    // Rank and share rows swap the emblem for a rank text and stop here, so none of the tier code
    // below runs for them.
    if (row.m_RewardType == 1 || row.m_RewardType == 4) {
        ShowRewardPart(m_GroupEmblem, false);
        ShowRewardPart(m_RankNum, true);
        ShowRewardText(m_RankNum, RankText(row));
        return;
    }
    ShowRewardPart(m_RankNum, false);
    // The tier is worked out from the points the row asks for, through the same lookups that
    // ShowTierOfPoints uses.
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(row.m_PointMin);
    const Tier tier = NDataManager::FindPvpTierByLP(row.m_PointMin);
    const std::string groupName =
        NUtil::Localize(eng::TextFormat::Format("TierGroup_{0}", eng::EnumToString(group)));
    std::string desc;
    if (row.m_RewardType == 3) {
        // If the localised format comes back empty, the bare group name stands in, so a type 3 row
        // still names its tier group. Other tier rows clear the label.
        const std::string format = NUtil::Localize("FormatTagPvpTierFirstReward");
        desc = format.empty() ? groupName : eng::TextFormat::Format(format, groupName);
    }
    ShowRewardText(m_Desc, desc);
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
    ShowRewardPart(m_GroupEmblem, true);
    if (eng::GuiSprite* emblem = m_GroupEmblem.Get()) {
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiLabel* number = m_TireNum.Get()) {
        const std::int32_t n = NPvpInfo::ConvertTierNum(tier);
        // The champion's label is only emptied. For other tiers a step number of 0 hides the
        // label, and any other number shows it again.
        if (tier == Tier::Champion) {
            number->SetText(std::string());
        } else {
            number->Owner().SetActive(n != 0);
            number->SetText(std::to_string(n));
        }
    }
}
