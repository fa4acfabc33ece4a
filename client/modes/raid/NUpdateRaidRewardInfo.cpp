/*
 * Fills one row of the reward table with its range text and a single entry for what it pays. The
 * amount depends on the menu type and on the level and difficulty of the boss the reward screen
 * shows, so InitRewardInfo must run again when these change.
 */
#include "client/modes/raid/NUpdateRaidRewardInfo.h"

#include "client/base/NUtil.h"
#include "client/data/NConstants.h"
#include "client/data/NRaidRewardData.h"
#include "client/modes/raid/NRaidRewardGui.h"
#include "client/modes/raid/NRaidRewardInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

// The range kind picks the format, which is applied to each bound separately. Equal bounds
// collapse to one value, so 3 and 3 give "Lv.3" and not "Lv.3~Lv.3".
std::string NUpdateRaidRewardInfo::RangeText(const NRaidRewardData& rewardInfo) {
    std::string format;
    switch (rewardInfo.m_RewardType) {
        case 3:
            format = "Lv.{0}";
            break;
        case 2:
            format = "{0}%";
            break;
        case 1:
            format = NUtil::Localize("Format_Rankings");
            break;
        default:
            return "";
    }
    const std::string low = eng::TextFormat::Format(format, rewardInfo.m_ValueMin);
    if (rewardInfo.m_ValueMin == rewardInfo.m_ValueMax) {
        return low;
    }
    return low + "~" + eng::TextFormat::Format(format, rewardInfo.m_ValueMax);
}

void NUpdateRaidRewardInfo::InitRewardInfo(const NRaidRewardData* rewardInfo, int menutype) {
    ClearScrollView();
    if (!rewardInfo) {
        return;
    }
    if (eng::GuiLabel* rank = m_lbRank.Get()) {
        rank->SetText(RangeText(*rewardInfo));
    }
    const std::optional<NLevelOfDifficulty> difficulty = NRaidRewardGui::ShownBossDifficulty();
    // A missing difficulty is passed as null. Otherwise the pointer refers to the local above,
    // which outlives the call.
    const NRaidRewardData::Amount amount =
        rewardInfo->RewardAmount(menutype, NRaidRewardGui::ShownBossLevel(), difficulty ? &*difficulty : nullptr);
    const std::shared_ptr<const NItemData> item = NConstants::GetWealthData(amount.currency);
    UnActiveChild();
    if (mGrid.Get() && mChildPrefab) {
        eng::SceneObject* entry = AddItem(mChildPrefab, false);
        // The new entry is switched on only if it carries the component that can fill it.
        if (NRaidRewardInfo* info = entry ? entry->GetComponent<NRaidRewardInfo>() : nullptr) {
            entry->SetActive(true);
            info->InitInfo(item, amount.count);
        }
    }
    ResetPosition();
}
