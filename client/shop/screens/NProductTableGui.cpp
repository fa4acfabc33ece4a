/*
 * Lists what a product can give in a scrolling grid. UpdateGui waits for the end of the frame,
 * releases the old entries and has CollectContents gather and sort the heroes and items that match
 * the way and store tags. A box is replaced by what its chance table holds. TakeEntry then
 * supplies a grid entry for each hero, then for each item, reusing inactive entries before making
 * new ones.
 */
#include "client/shop/screens/NProductTableGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NChanceTable.h"
#include "client/data/NChanceTableData.h"
#include "client/data/NChanceTableDataInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NProductData.h"
#include "client/data/NRewardData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiWidget.h"
#include "engine/text/TextCollator.h"

#include <algorithm>

namespace product_table {
namespace {

void AddHero(NDataManager& data, int index, NProductTableGui::Contents& contents) {
    // An index without card data is dropped. Duplicates are found by comparing pointers, so two
    // entries count as one hero when the lookup hands out the same data object for both.
    std::shared_ptr<const NCardData> hero = data.FindCardData(index);
    if (hero && std::find(contents.heroes.begin(), contents.heroes.end(), hero) == contents.heroes.end()) {
        contents.heroes.push_back(std::move(hero));
    }
}

void AddItem(std::shared_ptr<const NItemData> row, int count, NProductTableGui::Contents& contents) {
    // Each call makes a separate instance with its own count, and nothing is merged with an equal
    // item already in the list.
    auto item = std::make_shared<NItemInstance>(std::move(row));
    item->SetItemCount(count);
    contents.items.push_back(std::move(item));
}

// Every hero or item a box's chance table can yield, by the table's own store.
void AddChanceContents(NDataManager& data, const NChanceTable& table, NProductTableGui::Contents& contents) {
    // Goes down from the table's groups to their chances and on to the data row each chance names.
    // A null or unknown link at one level skips only that branch.
    for (const auto& info : table.m_ChanceInfoList) {
        if (!info) {
            continue;
        }
        for (const auto& chance : info->m_ChanceInfoData) {
            const auto dataRow = chance ? data.FindChanceTableData(chance->m_DataId) : nullptr;
            if (!dataRow) {
                continue;
            }
            for (const auto& entry : dataRow->m_DataList) {
                if (!entry || entry->m_DataID < 1) {
                    continue;
                }
                // The store belongs to the whole table, so one table yields heroes or items, not
                // both, and a table with another store yields nothing. An item found here is
                // listed as it is, even if it has a chance table of its own.
                if (table.m_RewardReposit == NRewardReposit::CardInven) {
                    AddHero(data, entry->m_DataID, contents);
                } else if (table.m_RewardReposit == NRewardReposit::ItemInven) {
                    if (std::shared_ptr<const NItemData> item = data.FindItemData(entry->m_DataID)) {
                        AddItem(std::move(item), 1, contents);
                    }
                }
            }
        }
    }
}

}  // namespace
}  // namespace product_table

void NProductTableGui::DisableTouch(eng::SceneObject& entry) {
    for (eng::GuiWidget* widget : entry.GetComponentsInChildren<eng::GuiWidget>(true)) {
        widget->SetCollider(false);
    }
}

void NProductTableGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NProductTableGui>(this);
}

void NProductTableGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A newer table may have registered itself before this one is destroyed, and its registration
    // must survive.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

NProductTableGui::Contents NProductTableGui::CollectContents(const NProductData& productdata,
                                                             const std::vector<NRewardWay>& ways,
                                                             const std::vector<NRewardReposit>& reposits) {
    Contents contents;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data || !productdata.m_RewardData) {
        return contents;
    }
    for (const NRewardData::RewardInfo& reward : productdata.m_RewardData->GetRewards(ways, &reposits)) {
        if (reward.reposit == NRewardReposit::CardInven) {
            product_table::AddHero(*data, reward.index, contents);
            continue;
        }
        if (reward.reposit != NRewardReposit::ItemInven) {
            continue;
        }
        std::shared_ptr<const NItemData> item = data->FindItemData(reward.index);
        if (!item) {
            continue;
        }
        // A chance id below 1 marks a plain item, listed with the reward's minimum count.
        // Otherwise the item is a box and is not listed itself: with id 0 and minimum 5 there is
        // one entry of 5, with id 12 there is one entry of count 1 for each item in table 12. A
        // box whose table is not found adds nothing.
        if (item->m_ChanceId < 1) {
            product_table::AddItem(std::move(item), reward.min, contents);
        } else if (const auto table = data->FindChanceTable(item->m_ChanceId)) {
            product_table::AddChanceContents(*data, *table, contents);
        }
    }
    // Being static, the collator is built once, and both comparison lambdas can use it without a
    // capture.
    static const eng::TextCollator collator;
    // Grade and index run downwards, the name upwards. Grade 5 index 12 comes before grade 5 index
    // 10, and both before grade 3 index 99.
    std::sort(contents.heroes.begin(), contents.heroes.end(), [](const auto& a, const auto& b) {
        if (a->m_InitGrade != b->m_InitGrade) {
            return a->m_InitGrade > b->m_InitGrade;
        }
        if (a->m_CardIndex != b->m_CardIndex) {
            return a->m_CardIndex > b->m_CardIndex;
        }
        return collator.Compare(a->GetCardNameNS(), b->GetCardNameNS()) < 0;
    });
    // Repeated items compare equal here even when their counts differ, so a stable sort is used to
    // keep them in the order they were collected.
    std::stable_sort(contents.items.begin(), contents.items.end(), [](const auto& a, const auto& b) {
        if (a->GetItemGrade() != b->GetItemGrade()) {
            return a->GetItemGrade() > b->GetItemGrade();
        }
        if (a->ItemIndex() != b->ItemIndex()) {
            return a->ItemIndex() > b->ItemIndex();
        }
        return collator.Compare(a->GetItemName(), b->GetItemName()) < 0;
    });
    return contents;
}

// The caller must have checked that the grid exists. Cards and items share it as parent, so the
// search goes by component type, which keeps an old card from being reused for an item. Returns
// null when no entry is free and there is no template.
eng::SceneObject* NProductTableGui::TakeEntry(const std::optional<NObjectTemplate>& prefab, bool card) {
    eng::GuiGrid* grid = m_grid.Get();
    eng::SceneObject* entry = card ? NGuiBase::GetUnActiveChild<NUpdateCardInstInfo>(&grid->Owner())
                                   : NGuiBase::GetUnActiveChild<NUpdateItemInfo>(&grid->Owner());
    if (!entry && prefab) {
        entry = NGuiBase::AddChild(&grid->Owner(), *prefab, false);
    }
    if (entry) {
        // Activating the entry also takes it out of the free ones, so the next call does not get
        // the same entry again.
        entry->SetActive(true);
        DisableTouch(*entry);
    }
    return entry;
}

eng::Task NProductTableGui::UpdateGui(std::shared_ptr<const NProductData> productdata) {
    // The parameter is a shared pointer held by value, which keeps the product alive across this
    // wait. The grid is looked up only afterwards, so the code does not rely on a pointer read in
    // an earlier part of the frame.
    co_await eng::EndOfFrame{};
    eng::GuiGrid* grid = m_grid.Get();
    if (!grid) {
        co_return;
    }
    // Released before the product is checked, so a null product or one with nothing to list leaves
    // an empty table.
    NGuiBase::UnActiveChild(grid);
    if (!productdata) {
        co_return;
    }
    const Contents contents = CollectContents(*productdata, m_RewardWayTags, m_NRewardRepositTags);
    if (contents.heroes.empty() && contents.items.empty()) {
        co_return;
    }
    for (const auto& hero : contents.heroes) {
        eng::SceneObject* entry = TakeEntry(m_prefabCard, true);
        if (auto* widget = entry ? entry->GetComponentInChildren<NUpdateCardInstInfo>(true) : nullptr) {
            widget->SetCard_Data(hero);
        }
    }
    for (const auto& item : contents.items) {
        eng::SceneObject* entry = TakeEntry(m_prefabItem, false);
        if (auto* widget = entry ? entry->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr) {
            widget->SetItem_Inst(item);
        }
    }
    // The layout runs once all entries are active, and the scroll position is reset after it, when
    // the new extent is known.
    grid->SetRepositionNow(true);
    grid->Reposition();
    if (eng::GuiScrollView* view = m_scrollView.Get()) {
        view->ResetPosition();
    }
}

void NProductTableGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NProductTableGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 480);
        eng::SceneObject* view = NMessageBoxSlots::AddChild(root, "ScrollView", 0.0f, 0.0f);
        dialog->m_scrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        // Six columns 120 apart starting at -300 put the last one at -300 + 5 * 120 = 300, which
        // centres the row in the frame.
        eng::SceneObject* list = NMessageBoxSlots::AddChild(*view, "Grid", -300.0f, 160.0f);
        auto* grid = list->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(120.0f);
        grid->SetCellHeight(140.0f);
        grid->SetMaxPerLine(6);
        dialog->m_grid = eng::Ref<eng::GuiGrid>(grid);
        dialog->m_prefabCard = NObjectTemplate::Find(NConstants::Hero_CardInfoSmall_Path);
        dialog->m_prefabItem = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        // What a shop purchase gives of heroes and items.
        dialog->m_RewardWayTags = {NRewardWay::Shop};
        // CollectContents handles just these two stores, so adding another one here would list
        // nothing more without a branch for it there.
        dialog->m_NRewardRepositTags = {NRewardReposit::CardInven, NRewardReposit::ItemInven};
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -200.0f, dialog, "OnClick_Close", "Tag_Close");
    });
}
