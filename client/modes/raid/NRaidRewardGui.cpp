/*
 * Shows a scrolled table of raid reward rows, one tab at a time. Start gathers two row lists, the
 * data manager's rows for the boss on show and a generated one with a row per raid level, and then
 * draws the tab that is already on. From then on each tab toggle's change event leads to
 * OnChange_RewardMenu, which swaps the description and the rows for those of its tab. The boss's
 * difficulty and level are read from the detail panel's singleton, so the difficulty is settled
 * when the table starts. The templates nest by path: the table looks up the row, and the row looks
 * up the entry.
 */
#include "client/modes/raid/NRaidRewardGui.h"

#include "client/base/NUtil.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NRaidInfoData.h"
#include "client/data/NRaidRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/modes/raid/NRaidRewardInfo.h"
#include "client/modes/raid/NUpdateRaidRewardInfo.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiToggle.h"

#include <string>

void NRaidRewardGui::Start() {
    NAddScrollViewItem::Start();
    sm_Instance = eng::Ref<NRaidRewardGui>(this);
    if (NDataManager* data = NDataManager::sm_Instance.Get()) {
        // Without a boss on show the table falls back to the Easy rows. A difficulty that the map
        // lacks leaves m_RewardDataList without a value, which OnChange_RewardMenu takes as
        // nothing to show.
        const NLevelOfDifficulty difficulty = ShownBossDifficulty().value_or(NLevelOfDifficulty::Easy);
        const auto& map = data->DATA_RAID_REWARD_MAP();
        if (auto found = map.find(difficulty); found != map.end()) {
            m_RewardDataList = found->second;
        }
    }
    // The basic tab's rows are the raid levels 1 to the ranking's length.
    for (int level = 1; level <= NConstantsCS::Raid::MAX_RANK_LIST_COUNT; ++level) {
        // Each generated row covers a single level, so its minimum equals its maximum: level 3
        // gives the range 3 to 3. The loop's bound is inclusive, so the last row is
        // MAX_RANK_LIST_COUNT itself.
        auto row = std::make_shared<NRaidRewardData>();
        row->m_RewardType = 3;
        row->m_ValueMin = static_cast<std::uint32_t>(level);
        row->m_ValueMax = static_cast<std::uint32_t>(level);
        m_DefaultRewardDataList.push_back(std::move(row));
    }
    // The tab the template opens on shows its rows: a toggle set on in its template sends no change.
    for (std::size_t tab = 0; tab < m_toggle.size(); ++tab) {
        // This has to follow the filling of both lists, because OnChange_RewardMenu draws from
        // them at once. The first toggle found on wins.
        if (const eng::GuiToggle* toggle = m_toggle[tab].Get(); toggle && toggle->Value()) {
            OnChange_RewardMenu(static_cast<int>(tab));
            break;
        }
    }
}

void NRaidRewardGui::OnDestroy() {
    NAddScrollViewItem::OnDestroy();
    // The instance is cleared only while it still points here, so a newer table that has taken the
    // place keeps it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NRaidRewardGui::OnChange_RewardMenu(int menutype) {
    if (menutype < 0 || static_cast<std::size_t>(menutype) >= m_toggle.size()) {
        return;
    }
    const eng::GuiToggle* toggle = m_toggle[static_cast<std::size_t>(menutype)].Get();
    // Only a tab that is on draws, so a change event from a tab going off leaves the rows alone.
    if (!toggle || !toggle->Value()) {
        return;
    }
    static constexpr const char* kDescs[] = {"Raid_Reward_Attend_Desc", "Raid_Reward_Suppress_Desc",
                                             "Raid_Reward_Basic_Desc"};
    // The index was checked against the number of toggles, not of descriptions, hence the separate
    // bound of 3 for kDescs.
    if (eng::GuiLabel* desc = m_lbRaidReward.Get(); desc && menutype < 3) {
        desc->SetText(NUtil::Localize(kDescs[menutype]));
    }
    UnActiveChild();
    // Without rows for the difficulty no tab shows rows, the basic one included.
    if (m_RewardDataList && mGrid.Get() && mChildPrefab) {
        // Tabs 0 and 1 both walk the difficulty's rows and differ only in the menutype handed to
        // each row; tab 2 walks the generated ones. Both sides of the choice are members of one
        // type, so the list is not copied.
        for (const auto& row : menutype == 2 ? m_DefaultRewardDataList : *m_RewardDataList) {
            if (!row) {
                continue;
            }
            eng::SceneObject* object = AddItem(mChildPrefab, false);
            if (NUpdateRaidRewardInfo* info =
                    object ? object->GetComponent<NUpdateRaidRewardInfo>() : nullptr) {
                object->SetActive(true);
                // The row component gets a plain pointer, while the member lists keep the
                // ownership of the data.
                info->InitRewardInfo(row.get(), menutype);
            }
        }
    }
    ResetPosition();
}

std::optional<NLevelOfDifficulty> NRaidRewardGui::ShownBossDifficulty() {
    const NRaidDetailInfo* detail = NRaidDetailInfo::sm_Instance.Get();
    // The reference may bind to a temporary made by the conditional, whose life then lasts to the
    // end of the function.
    const auto& boss = detail ? detail->BossInfo() : nullptr;
    if (!boss || !boss->RaidInfoData()) {
        return std::nullopt;
    }
    return boss->RaidInfoData()->GetLevelOfDifficulty();
}

int NRaidRewardGui::ShownBossLevel() {
    const NRaidDetailInfo* detail = NRaidDetailInfo::sm_Instance.Get();
    const auto& boss = detail ? detail->BossInfo() : nullptr;
    // The level comes from RaidInfo and not from the data row, so it can be known even where the
    // difficulty is not.
    return boss && boss->RaidInfo() ? boss->RaidInfo()->RaidLevel : 0;
}

namespace {
constexpr const char* kRowPath = "bundle/gui/raid/NUpdateRaidRewardInfo.prefab";
constexpr const char* kEntryPath = "bundle/gui/raid/NRaidRewardInfo.prefab";
}  // namespace

void NRaidRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kEntryPath, "UI", [](eng::SceneObject& root) {
        auto* entry = root.AddComponent<NRaidRewardInfo>();
        entry->m_icon =
            eng::Ref<eng::GuiSprite>(eng::SceneObject::Create("Icon", &root)->AddComponent<eng::GuiSprite>());
        entry->m_itemValue = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "ItemValue", 0.0f));
    });
    NObjectTemplate::Register(kRowPath, "UI", [](eng::SceneObject& root) {
        auto* row = root.AddComponent<NUpdateRaidRewardInfo>();
        row->m_lbRank = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Rank", 0.0f));
        eng::SceneObject* grid = eng::SceneObject::Create("RewardGrid", &root);
        row->mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
        row->mChildPrefab = NObjectTemplate::Find(kEntryPath);
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* table = root.AddComponent<NRaidRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *table, 900, 600);
        static constexpr const char* kTabs[] = {"OnChange_Tab0", "OnChange_Tab1", "OnChange_Tab2"};
        static constexpr const char* kTabTerms[] = {"Label_Raid_Reward_Attend", "Label_Raid_Reward_Suppress",
                                                    "Label_Raid_Reward_Basic"};
        for (int tab = 0; tab < 3; ++tab) {
            eng::GuiToggle* toggle = NMessageBoxSlots::AddToggle(root, "Tab_" + std::to_string(tab),
                                                                 -200.0f + 200.0f * tab, 250.0f, 1, kTabTerms[tab]);
            // Handlers are bound by method name, so these strings must match the operations listed
            // for the class in the header. The order of m_toggle matters as well: a toggle's
            // position is the menutype its handler passes. The tabs stand at x -200, 0 and 200.
            toggle->onChange.emplace_back(table, kTabs[tab]);
            table->m_toggle.emplace_back(toggle);
        }
        // The table opens on its first tab: with none on it showed no rows and no description.
        table->m_toggle.front()->SetStartsActive(true);
        table->m_lbRaidReward = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "Desc", 200.0f));
        eng::SceneObject* grid = eng::SceneObject::Create("RowGrid", &root);
        table->mGrid = eng::Ref<eng::GuiGrid>(grid->AddComponent<eng::GuiGrid>());
        table->mChildPrefab = NObjectTemplate::Find(kRowPath);
    });
}
