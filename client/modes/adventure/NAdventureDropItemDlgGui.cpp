/*
 * Shows what a stage can give as a scrolling grid of hero and item widgets. SetDropItem stores the
 * stage, writes the title and starts UpdateGui, which waits for the end of the frame before it
 * fills the grid. The content comes from a chain of static functions: StageRewardRows gathers the
 * rows, RewardLines filters them into lines, and BuildDropList turns the lines into sorted lists
 * without duplicates. The filters and widget prefabs are members set by the template, so UpdateGui
 * depends on RegisterTemplate's callback having set them.
 */
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/social/NEventInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <tuple>

void NAdventureDropItemDlgGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NAdventureDropItemDlgGui>(this);
}

void NAdventureDropItemDlgGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Cleared only while it still points here: if a second dialog has already registered itself in
    // Awake, the older one's end must not wipe that entry.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

std::string NAdventureDropItemDlgGui::StageTitle(const NStageData* stage) {
    if (!stage) {
        return {};
    }
    if (stage->CheckEpic()) {
        return stage->GetChapterName();
    }
    return eng::TextFormat::Format("{0} [{1}]{2}-{3}", stage->GetChapterName(),
                                   stage->GetLevelOfDifficultyName(false), stage->m_Chapter, stage->m_Slot);
}

void NAdventureDropItemDlgGui::SetDropItem(std::shared_ptr<const NStageData> stageData, bool cardView) {
    m_StageData = std::move(stageData);
    m_bCard = cardView;
    if (eng::GuiLabel* title = m_StageName.Get()) {
        title->SetText(StageTitle(m_StageData.get()));
    }
    // The fill sleeps until the end of the frame, so two calls within one frame would otherwise
    // leave two fills waiting. Stopping the first means the grid is filled once, for the later
    // stage.
    StopTask(m_UpdateTask);
    m_UpdateTask = StartTask(UpdateGui());
}

std::vector<std::shared_ptr<const NRewardData>> NAdventureDropItemDlgGui::StageRewardRows(
    const NStageData& stage) {
    std::vector<std::shared_ptr<const NRewardData>> rows;
    if (std::shared_ptr<const NRewardData> own = stage.RewardData()) {
        rows.push_back(std::move(own));
    }
    const NEventInven* events = NEventInven::sm_Instance.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Without the event inventory or the data tables the stage's own row is still returned.
    if (!events || !data) {
        return rows;
    }
    for (int id : events->FindEventRewardDropByStageIndex(stage.m_StageIndex)) {
        std::shared_ptr<const NRewardData> row = data->FindRewardData(id);
        // Compares pointers, so an event that names the stage's own row, or two events that name
        // the same row, adds nothing. An id with no row is skipped.
        if (row && std::find(rows.begin(), rows.end(), row) == rows.end()) {
            rows.push_back(std::move(row));
        }
    }
    return rows;
}

std::vector<NRewardData::RewardInfo> NAdventureDropItemDlgGui::RewardLines(
    const std::vector<std::shared_ptr<const NRewardData>>& rows, const std::vector<NRewardWay>& ways,
    const std::vector<NRewardReposit>& reposits) {
    std::vector<NRewardData::RewardInfo> lines;
    for (const std::shared_ptr<const NRewardData>& row : rows) {
        // An empty store list is passed as null, which stands for no filter on the store, whereas
        // a pointer to an empty list would be a filter with no entries.
        for (NRewardData::RewardInfo& line : row->GetRewards(ways, reposits.empty() ? nullptr : &reposits)) {
            lines.push_back(line);
        }
    }
    return lines;
}

NAdventureDropItemDlgGui::DropList NAdventureDropItemDlgGui::BuildDropList(
    const NStageData& stage, const std::vector<NRewardWay>& ways,
    const std::vector<NRewardReposit>& reposits) {
    DropList list;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return list;
    }
    // An item is listed once, with the count of its first line.
    const auto addItem = [&list, data](int index, int count) {
        std::shared_ptr<const NItemData> row = data->FindItemData(index);
        // Compared by item index, because each entry is a freshly made instance and its pointer
        // would never match. If two lines give the same item with minimum 2 and then 5, the entry
        // stays at 2.
        const bool listed = std::any_of(list.items.begin(), list.items.end(), [&](const auto& item) {
            return row && item->ItemIndex() == row->m_ItemIndex;
        });
        if (row && !listed) {
            auto item = std::make_shared<NItemInstance>(row);
            item->SetItemCount(count);
            list.items.push_back(std::move(item));
        }
    };
    // Lines of any store other than the item and card inventories are passed over here, even when
    // the filter lets them through.
    for (const NRewardData::RewardInfo& line : RewardLines(StageRewardRows(stage), ways, reposits)) {
        if (line.reposit == NRewardReposit::ItemInven) {
            addItem(line.index, line.min);
        } else if (line.reposit == NRewardReposit::CardInven) {
            std::shared_ptr<const NCardData> row = data->FindCardData(line.index);
            if (row && std::find(list.cards.begin(), list.cards.end(), row) == list.cards.end()) {
                list.cards.push_back(std::move(row));
            }
        }
    }
    // Event items join with a count of 1, unless the stage gives them already.
    if (const NEventInven* events = NEventInven::sm_Instance.Get()) {
        // Runs after the reward lines, so an item found in both keeps the count from its reward
        // line. When the lookup holds no value, the empty vector makes the loop run zero times.
        for (int id :
             events->FindEventItemDropByStageIndex(stage.m_StageIndex).value_or(std::vector<int>{})) {
            addItem(id, 1);
        }
    }
    // The index decides only between equal grades: heroes with grade and index 5/10, 3/40 and 5/12
    // come out as 5/12, 5/10, 3/40.
    std::stable_sort(list.cards.begin(), list.cards.end(), [](const auto& a, const auto& b) {
        if (a->m_InitGrade != b->m_InitGrade) {
            return a->m_InitGrade > b->m_InitGrade;
        }
        if (a->m_CardIndex != b->m_CardIndex) {
            return a->m_CardIndex > b->m_CardIndex;
        }
        return a->GetCardNameNS() < b->GetCardNameNS();
    });
    std::stable_sort(list.items.begin(), list.items.end(), [](const auto& a, const auto& b) {
        if (a->GetItemGrade() != b->GetItemGrade()) {
            return a->GetItemGrade() > b->GetItemGrade();
        }
        if (a->ItemIndex() != b->ItemIndex()) {
            return a->ItemIndex() > b->ItemIndex();
        }
        return a->GetItemName() < b->GetItemName();
    });
    return list;
}

eng::Task NAdventureDropItemDlgGui::UpdateGui() {
    co_await eng::EndOfFrame{};
    eng::GuiGrid* grid = m_grid.Get();
    if (!grid) {
        co_return;
    }
    // Comes before the checks below, so a dialog without a stage or prefabs does not go on showing
    // the previous stage's entries.
    UnActiveChild(grid);
    // Both prefabs are required even if the stage gives only heroes or only items, since the loops
    // below dereference them without a further check.
    if (!NDataManager::sm_Instance || !m_StageData || !m_prefabItem || !m_prefabCard) {
        co_return;
    }
    const DropList list = BuildDropList(*m_StageData, m_RewardWayTags, m_NRewardRepositTags);
    eng::SceneObject& parent = grid->Owner();
    for (const std::shared_ptr<const NCardData>& card : list.cards) {
        // An inactive child with the right widget is taken first, and a new one is made from the
        // prefab only when there is none. Reopening the list therefore reuses widgets instead of
        // adding more each time.
        eng::SceneObject* child = GetUnActiveChild<NUpdateCardInstInfo>(&parent);
        child = child ? child : AddChild(&parent, *m_prefabCard, false);
        if (NUpdateCardInstInfo* widget = child ? child->GetComponent<NUpdateCardInstInfo>() : nullptr) {
            widget->SetCard_Data(card);
        }
    }
    for (const std::shared_ptr<NItemInstance>& item : list.items) {
        eng::SceneObject* child = GetUnActiveChild<NUpdateItemInfo>(&parent);
        child = child ? child : AddChild(&parent, *m_prefabItem, false);
        if (NUpdateItemInfo* widget = child ? child->GetComponent<NUpdateItemInfo>() : nullptr) {
            widget->SetItem_Inst(item);
        }
    }
    // The layout waits until both loops are done, and the scroll position is reset last, against
    // the grid's final extent.
    grid->Reposition();
    if (eng::GuiScrollView* scroll = m_scrollView.Get()) {
        scroll->ResetPosition();
    }
}

void NAdventureDropItemDlgGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* dialog = root.AddComponent<NAdventureDropItemDlgGui>();
        NMessageBoxSlots::BuildFrame(root, *dialog, 800, 500);
        dialog->m_StageName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "StageName", 220.0f));
        // These two lists are the filters UpdateGui hands to BuildDropList; the stores named here
        // are the two it can turn into entries.
        dialog->m_RewardWayTags = {NRewardWay::Clear, NRewardWay::Drop};
        dialog->m_NRewardRepositTags = {NRewardReposit::CardInven, NRewardReposit::ItemInven};
        dialog->m_prefabItem = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardItem.prefab");
        dialog->m_prefabCard = NObjectTemplate::Find("Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab");
        eng::SceneObject* view = eng::SceneObject::Create("Scroll", &root);
        view->AddComponent<eng::GuiPanel>()->SetClipping(eng::GuiPanel::Clipping::SoftClip);
        view->GetComponent<eng::GuiPanel>()->SetBaseClipRegion({0.0f, 0.0f, 700.0f, 360.0f});
        dialog->m_scrollView = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
        auto* grid = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
        grid->SetCellWidth(120.0f);
        grid->SetCellHeight(120.0f);
        // Five cells of 120 take 600 of the 700 wide clip region, and its height of 360 shows
        // three rows at a time.
        grid->SetMaxPerLine(5);
        dialog->m_grid = eng::Ref<eng::GuiGrid>(grid);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -220.0f, dialog, "OnClick_Close", "Label_Ok");
    });
}
