/*
 * Turns a stage's reward rows into three figures, a first-clear widget and lists of hero and item
 * widgets. StartUpdateGui schedules UpdateGui, which gets plain data from BuildContents and then
 * fills either the combined grid, by way of CombineEntries, or the separate item and hero grids.
 * BuildContents and CombineEntries are static and touch no widget, so the rules for what is shown
 * stay apart from the drawing. List widgets are reused between refreshes through TakeCardWidget
 * and TakeItemWidget, while the two first-clear widgets are made once in Start and filled by
 * ShowFirstClear.
 */
#include "client/modes/adventure/NStageRewadFrame.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/data/NStageData.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>
#include <string>

namespace {

// The reward rows every reward list of the client draws.
constexpr const char* kSimpleRewardItemPath = "Resources/Prefabs/UI/Reward/SimpleRewardItem.prefab";
constexpr const char* kSimpleRewardCardPath = "Resources/Prefabs/UI/Reward/SimpleRewardCard.prefab";

// The stores a first-clear item widget can show: items and the currencies that stand as items.
bool ShowsAsItem(NRewardReposit reposit) {
    return reposit == NRewardReposit::ItemInven || NRewardData::IsWealthType(reposit);
}

}  // namespace

void NStageRewadFrame::Start() {
    NGuiBase::Start();
    eng::SceneObject* frame = m_objClearFrame.Get();
    if (!frame) {
        return;
    }
    // Both first-clear widgets are made here, inactive and under the same parent, because the kind
    // of reward is known only once a stage is read. The clear frame and the templates must be set
    // before Start runs, otherwise no widget is made.
    if (m_PrefabItem) {
        if (eng::SceneObject* child = AddChild(frame, *m_PrefabItem, false)) {
            m_FirstItem = eng::Ref<NUpdateItemInfo>(child->GetComponent<NUpdateItemInfo>());
            child->SetActive(false);
        }
    }
    if (m_PrefabCard) {
        if (eng::SceneObject* child = AddChild(frame, *m_PrefabCard, false)) {
            m_FirstCard = eng::Ref<NUpdateCardInstInfo>(child->GetComponent<NUpdateCardInstInfo>());
            child->SetActive(false);
        }
    }
}

NStageRewadFrame* NStageRewadFrame::AddTo(eng::SceneObject& parent, float y, const char* name) {
    eng::SceneObject* object = eng::SceneObject::Create(name, &parent);
    object->SetLocalPosition({0.0f, y, 0.0f});
    auto* frame = object->AddComponent<NStageRewadFrame>();
    // The list names what a clear or a drop can bring of heroes and items; gold and experience have labels.
    frame->m_RewardWayTags = {NRewardWay::Clear, NRewardWay::Drop};
    frame->m_NRewardRepositTags = {NRewardReposit::CardInven, NRewardReposit::ItemInven};
    // Each figure is a plain number, so a caption beside it says which it is.
    const auto figure = [object](const char* name, const char* caption, float figureY) {
        NMessageBoxSlots::AddCaptionAt(*object, caption, -110.0f, figureY, 260);
        return eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabelAt(*object, name, 120.0f, figureY, 160));
    };
    frame->m_RewardAccountExp = figure("RewardAccountExp", "Label_Reward_AccountExp", 60.0f);
    frame->m_RewardCardExp = figure("RewardCardExp", "Label_Reward_HeroExp", 40.0f);
    frame->m_RewardClearGold = figure("RewardClearGold", "Label_Reward_ClearGold", 20.0f);
    // Only the combined scroll view and grid are built here. The per-kind grids stay unset, so a
    // frame made by AddTo takes the combined branch of UpdateGui.
    eng::SceneObject* scroll = eng::SceneObject::Create("ScrollViewAll", object);
    frame->m_ScrollViewAll = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
    frame->m_GridAll =
        eng::Ref<eng::GuiGrid>(eng::SceneObject::Create("GridAll", scroll)->AddComponent<eng::GuiGrid>());
    frame->m_objClearFrame = eng::Ref<eng::SceneObject>(eng::SceneObject::Create("ClearFrame", object));
    eng::SceneObject* complete = eng::SceneObject::Create("FirstClearComplete", object);
    // Hidden until UpdateGui has compared a stage with the user's progress.
    complete->SetActive(false);
    frame->m_FirstClearComplete = eng::Ref<eng::SceneObject>(complete);
    frame->m_PrefabItem = NObjectTemplate::Find(kSimpleRewardItemPath);
    frame->m_PrefabCard = NObjectTemplate::Find(kSimpleRewardCardPath);
    return frame;
}

void NStageRewadFrame::StartUpdateGui() {
    // A refresh that is still waiting is dropped, so setting several stages in one frame costs one
    // rebuild.
    StopTask(m_UpdateTask);
    m_UpdateTask = StartTask(UpdateGui());
}

void NStageRewadFrame::ResetPosition(eng::GuiScrollView* scrollView, eng::GuiGrid* grid) {
    // The grid goes first, because the scroll view's start depends on where the children now
    // stand.
    if (grid) {
        grid->Reposition();
    }
    if (scrollView) {
        scrollView->ResetPosition();
    }
}

void NStageRewadFrame::OnClick_DropItemDlg() {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    if (!manager) {
        return;
    }
    eng::SceneObject* object =
        manager->PushDialog(NAdventureDropItemDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    NAdventureDropItemDlgGui* dialog = object ? object->GetComponent<NAdventureDropItemDlgGui>() : nullptr;
    if (dialog && m_StageData) {
        dialog->SetDropItem(m_StageData, true);
    }
}

std::optional<NStageRewadFrame::Contents> NStageRewadFrame::BuildContents(
    const NStageData& stage, const std::vector<NRewardWay>& ways,
    const std::vector<NRewardReposit>& reposits) {
    const auto rows = NAdventureDropItemDlgGui::StageRewardRows(stage);
    if (rows.empty()) {
        return std::nullopt;
    }
    Contents contents;
    // Experience is summed over all the stage's rows, whatever the way and store filters say. The
    // sums and the stage's own amounts then go to StageClearExp, which holds the rule for joining
    // them.
    NRewardData::ClearExp rowsExp;
    for (const auto& row : rows) {
        rowsExp.account += row->m_RewardAccountExp;
        rowsExp.card += row->m_RewardCardExp;
    }
    const NRewardData::ClearExp exp =
        NRewardData::StageClearExp({stage.m_ClearUserEXP, stage.m_ClearEXP}, rowsExp);
    contents.accountExp = exp.account;
    contents.cardExp = exp.card;
    for (const NRewardData::RewardInfo& line : NAdventureDropItemDlgGui::RewardLines(rows, ways, reposits)) {
        // Equal lines are listed once, at the place of the first. The search is linear over the
        // lines kept so far.
        if (std::find(contents.entries.begin(), contents.entries.end(), line) == contents.entries.end()) {
            contents.entries.push_back(line);
        }
    }
    // The filters decide here whether there is anything to show at all: rows that give experience
    // or gold but no line passing the filters still yield nothing.
    if (contents.entries.empty()) {
        return std::nullopt;
    }
    // Being stable, the partition keeps row order within each kind: item A, hero B, item C, hero D
    // becomes hero B, hero D, item A, item C.
    std::stable_partition(contents.entries.begin(), contents.entries.end(),
                          [](const auto& line) { return line.reposit == NRewardReposit::CardInven; });
    static const std::vector<NRewardReposit> kGold{NRewardReposit::GoldInven};
    for (const auto& row : rows) {
        // Clear gold is read with its own way and store, independent of the ways and reposits
        // arguments; the frame's usual filters hold no gold. Rows with gold lines of minimum 100
        // and 50 give 150.
        for (const auto& line : row->GetRewards(NRewardWay::Clear, &kGold)) {
            contents.clearGold += line.min;
        }
        const auto firsts = row->GetRewards(NRewardWay::First, nullptr);
        // A row without a first-clear line leaves the earlier result in place. Rows offering A and
        // B, then nothing, give A; a later row offering C would replace it.
        if (!firsts.empty()) {
            contents.first = firsts.front();
        }
    }
    return contents;
}

NStageRewadFrame::Combined NStageRewadFrame::CombineEntries(
    const std::vector<NRewardData::RewardInfo>& entries, bool showAll) {
    Combined combined;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!data) {
        return combined;
    }
    // One rule for both kinds: a new row joins unless it is listed; without showAll it takes its group's
    // place only when it ranks higher than the row listed for that group.
    const auto merge = [showAll](auto& list, auto row, auto group, auto rank) {
        // This compares row pointers, not groups, so it drops only the very same row. With showAll
        // it is the only test, and several rows of one group can then stand side by side.
        if (std::find(list.begin(), list.end(), row) != list.end()) {
            return;
        }
        // The group and rank callables let one rule serve both kinds: hero group and initial grade
        // for cards, item type and item grade for items. Without showAll the list holds at most
        // one row per group, so the first match is the only one.
        const auto same = std::find_if(list.begin(), list.end(),
                                       [&](const auto& listed) { return group(*listed) == group(*row); });
        if (showAll || same == list.end()) {
            list.push_back(std::move(row));
        } else if (rank(**same) < rank(*row)) {
            // Grades 3, 5 and 4 arriving for one group leave the 5: it replaces the 3, and the 4
            // is dropped. On equal grades the row listed first stays. The erase makes the iterator
            // invalid, so the ranks have to be compared before it.
            list.erase(same);
            list.push_back(std::move(row));
        }
    };
    for (const NRewardData::RewardInfo& line : entries) {
        if (line.reposit == NRewardReposit::CardInven) {
            if (std::shared_ptr<const NCardData> row = data->FindCardData(line.index)) {
                merge(
                    combined.cards, std::move(row), [](const NCardData& c) { return c.m_CardGroup; },
                    [](const NCardData& c) { return c.m_InitGrade; });
            }
        } else if (line.reposit == NRewardReposit::ItemInven) {
            if (std::shared_ptr<const NItemData> row = data->FindItemData(line.index)) {
                merge(
                    combined.items, std::move(row), [](const NItemData& i) { return i.m_ItemType; },
                    [](const NItemData& i) { return i.m_ItemGrade; });
            }
        }
    }
    // Replacing a row moves it to the end of its list, so the order is settled only here. Rows of
    // equal grade keep the order the merge left them in.
    std::stable_sort(combined.cards.begin(), combined.cards.end(),
                     [](const auto& a, const auto& b) { return a->m_InitGrade > b->m_InitGrade; });
    std::stable_sort(combined.items.begin(), combined.items.end(),
                     [](const auto& a, const auto& b) { return a->m_ItemGrade > b->m_ItemGrade; });
    return combined;
}

// Takes an inactive hero widget from the grid if there is one and adds a new child otherwise, so a
// refresh makes new widgets only when it needs more than the grid already holds. m_PrefabCard is
// dereferenced without a test, so callers must check it first.
eng::SceneObject* NStageRewadFrame::TakeCardWidget(eng::GuiGrid& grid,
                                                   const std::shared_ptr<const NCardData>& card) {
    eng::SceneObject* child = GetUnActiveChild<NUpdateCardInstInfo>(&grid.Owner());
    child = child ? child : AddChild(&grid.Owner(), *m_PrefabCard, false);
    if (NUpdateCardInstInfo* widget = child ? child->GetComponent<NUpdateCardInstInfo>() : nullptr) {
        widget->SetCard_Data(card);
    }
    return child;
}

// Follows the same reuse as TakeCardWidget, with m_PrefabItem as the template the caller must have
// checked.
eng::SceneObject* NStageRewadFrame::TakeItemWidget(eng::GuiGrid& grid,
                                                   const std::shared_ptr<const NItemData>& item, int count) {
    eng::SceneObject* child = GetUnActiveChild<NUpdateItemInfo>(&grid.Owner());
    child = child ? child : AddChild(&grid.Owner(), *m_PrefabItem, false);
    if (NUpdateItemInfo* widget = child ? child->GetComponent<NUpdateItemInfo>() : nullptr) {
        // The item widget takes an instance, not a data row, so a temporary one is made to carry
        // the row and the count. It is not taken from or added to the user's items.
        auto shown = std::make_shared<NItemInstance>(item);
        shown->SetItemCount(count);
        widget->SetItem_Inst(std::move(shown));
    }
    return child;
}

void NStageRewadFrame::ShowFirstClear(const std::optional<NRewardData::RewardInfo>& first) {
    NUpdateItemInfo* item = m_FirstItem.Get();
    NUpdateCardInstInfo* card = m_FirstCard.Get();
    NDataManager* data = NDataManager::sm_Instance.Get();
    // Both widgets are required even though one ends up visible, since showing either kind also
    // switches the other off.
    if (!item || !card || !first || !data) {
        return;
    }
    if (first->reposit == NRewardReposit::CardInven) {
        // The data row is looked up before any widget is switched, so an unknown index changes
        // nothing in the slot.
        if (std::shared_ptr<const NCardData> row = data->FindCardData(first->index)) {
            item->Owner().SetActive(false);
            card->Owner().SetActive(true);
            card->SetCard_Data(std::move(row));
        }
    } else if (ShowsAsItem(first->reposit)) {
        // Currencies go through the item table too: the line's index must name an item row, and
        // its minimum becomes the count shown.
        if (std::shared_ptr<const NItemData> row = data->FindItemData(first->index)) {
            item->Owner().SetActive(true);
            auto shown = std::make_shared<NItemInstance>(row);
            shown->SetItemCount(first->min);
            item->SetItem_Inst(std::move(shown));
            card->Owner().SetActive(false);
        }
    }
}

eng::Task NStageRewadFrame::UpdateGui() {
    co_await eng::EndOfFrame{};
    // The old widgets are put away before the stage is checked, so a missing stage or one without
    // contents ends with empty lists. This also makes them available to the Take methods below.
    UnActiveChild(m_GridAll.Get());
    UnActiveChild(m_GridItem.Get());
    UnActiveChild(m_GridCard.Get());
    if (!NDataManager::sm_Instance || !m_StageData) {
        co_return;
    }
    const std::optional<Contents> contents =
        BuildContents(*m_StageData, m_RewardWayTags, m_NRewardRepositTags);
    if (!contents) {
        co_return;
    }
    if (eng::GuiLabel* label = m_RewardAccountExp.Get()) {
        label->SetText(std::to_string(contents->accountExp));
    }
    if (eng::GuiLabel* label = m_RewardCardExp.Get()) {
        label->SetText(std::to_string(contents->cardExp));
    }
    if (eng::GuiLabel* label = m_RewardClearGold.Get()) {
        label->SetText(std::to_string(contents->clearGold));
    }
    ShowFirstClear(contents->first);
    if (eng::SceneObject* mark = m_FirstClearComplete.Get()) {
        const NUserInstance* user = NUserInstance::sm_Instance.Get();
        // The comparison includes the user's depth itself: at depth 12 the mark shows for stage 12
        // and is hidden for stage 13. Without a user it is hidden.
        mark->SetActive(user && m_StageData->m_StageIndex <= user->GetStageDepth(NStageDepth::Adventure));
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // The combined layout takes precedence: when its grid and scroll view both exist, the per-kind
    // grids are not filled, even if they are set.
    if (eng::GuiGrid* grid = m_GridAll.Get(); grid && m_ScrollViewAll) {
        const Combined combined = CombineEntries(contents->entries, m_ShowAll);
        if (m_PrefabCard) {
            for (const auto& card : combined.cards) {
                TakeCardWidget(*grid, card);
            }
        }
        if (m_PrefabItem) {
            for (const auto& item : combined.items) {
                // CombineEntries returns data rows without amounts, so the count is found again by
                // item index in the lines it was built from. If several lines name the same item,
                // the first one gives the count.
                const auto line =
                    std::find_if(contents->entries.begin(), contents->entries.end(), [&](const auto& e) {
                        return e.reposit == NRewardReposit::ItemInven && e.index == item->m_ItemIndex;
                    });
                TakeItemWidget(*grid, item, line != contents->entries.end() ? line->min : 0);
            }
        }
        ResetPosition(m_ScrollViewAll.Get(), grid);
        co_return;
    }
    // The per-kind layout lists every line as it stands.
    if (eng::GuiGrid* grid = m_GridItem.Get(); grid && m_ScrollViewItem && m_PrefabItem) {
        for (const auto& line : contents->entries) {
            if (line.reposit != NRewardReposit::ItemInven) {
                continue;
            }
            if (std::shared_ptr<const NItemData> row = data->FindItemData(line.index)) {
                TakeItemWidget(*grid, row, line.min);
            }
        }
        ResetPosition(m_ScrollViewItem.Get(), grid);
    }
    if (eng::GuiGrid* grid = m_GridCard.Get(); grid && m_ScrollViewCard && m_PrefabCard) {
        for (const auto& line : contents->entries) {
            if (line.reposit != NRewardReposit::CardInven) {
                continue;
            }
            if (std::shared_ptr<const NCardData> row = data->FindCardData(line.index)) {
                TakeCardWidget(*grid, row);
            }
        }
        ResetPosition(m_ScrollViewCard.Get(), grid);
    }
}
