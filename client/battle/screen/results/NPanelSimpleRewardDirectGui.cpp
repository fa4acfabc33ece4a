/*
 * Plays the simple reward presentation and builds the templates it is made of. ShowRewardCard
 * splits the result's rewards into kinds, fills in the gold and ruby totals at once, then adds
 * item entries and after them hero entries with a pause between, and finally hands over to
 * EndPresentation. PopIn animates an entry and ties it to its scroll view. RegisterTemplate wires
 * the widgets that ShowRewardCard later fills, so a slot left empty there means that its part of
 * the presentation is skipped.
 */
#include "client/battle/screen/results/NPanelSimpleRewardDirectGui.h"

#include "client/base/NUtil.h"
#include "client/battle/screen/results/NPanelRewardGui.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NUINumberCounter.h"
#include "client/model/battle/NResultGameData.h"
#include "client/model/items/NItemInstance.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiPanel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTweenScale.h"

#include <numeric>

namespace {

// An empty reference is skipped, so a panel built without one of the groups still shows the
// others.
void ShowGroup(const eng::Ref<eng::SceneObject>& group, bool show) {
    if (eng::SceneObject* target = group.Get()) {
        target->SetActive(show);
    }
}

void Reposition(const eng::Ref<eng::GuiGrid>& grid) {
    if (eng::GuiGrid* target = grid.Get()) {
        target->Reposition();
    }
}

}  // namespace

// Runs as a coroutine that reads the result again after its last pause, so the caller must keep
// the result alive until the task ends. A null result closes the panel at once, without reaching
// EndPresentation.
eng::Task NPanelSimpleRewardDirectGui::ShowRewardCard(NResultGameData* result) {
    SetCaptionString(NUtil::Localize("Label_Reward"));
    if (!result) {
        OnNotify_Close();
        co_return;
    }
    std::vector<NetRewardData> cards;
    std::vector<NetRewardData> items;
    std::vector<NetRewardData> rubys;
    std::vector<NetRewardData> golds;
    if (const auto& info = result->baseInfo()) {
        // The battle's own rewards and the event rewards go into the same four vectors, so the
        // lists below make no difference between the two sources.
        SplitReward(info->reward_data_list, cards, items, rubys, golds);
        SplitReward(info->event_reward_data_list, cards, items, rubys, golds);
    }
    std::int32_t clear = 0;
    std::int32_t drop = 0;
    // The gold totals on screen come from this call, divided into clear and drop gold, and not
    // from the golds vector.
    result->GetResultGold(clear, drop);
    // The 64-bit start value makes the whole sum 64-bit; a plain 0 would narrow it to int at each
    // step. Entries of 30 and 20 rubies show as one total of 50.
    const std::int64_t rubies =
        std::accumulate(rubys.begin(), rubys.end(), std::int64_t{0},
                        [](std::int64_t sum, const NetRewardData& r) { return sum + r.RewardCount; });
    ShowGroup(m_ClearGoldRenderObj, clear > 0);
    ShowGroup(m_GoldRenderObj, drop > 0);
    // This tests for entries, while the gold groups test the amount: a ruby entry with a count of
    // 0 still shows its group, but a gold amount of 0 hides its own.
    ShowGroup(m_RubyRenderObj, !rubys.empty());
    // Runs after the three groups are switched, so that the layout is worked out from their final
    // visibility.
    Reposition(m_GridReward);
    if (NUINumberCounter* counter = m_ClearGoldCount.Get()) {
        counter->SetNumber(clear);
    }
    if (NUINumberCounter* counter = m_DropGoldCount.Get()) {
        counter->SetNumber(drop);
    }
    if (NUINumberCounter* counter = m_TxRubyCount.Get()) {
        counter->SetNumber(rubies);
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    // If a widget, the template or the data manager is missing, the item list is passed over as a
    // whole and the heroes still get their turn.
    if (!items.empty() && m_ScrollViewItem && m_GridItem && m_ItemPrefab && data) {
        for (const NetRewardData& reward : items) {
            const auto row = data->FindItemData(reward.RewardIndex);
            // A reward whose index has no data row gets no entry and no pause, so it leaves no gap
            // in the rhythm of the list.
            if (!row) {
                continue;
            }
            auto item = std::make_shared<NItemInstance>(std::shared_ptr<const NItemData>(row));
            // The whole count: 70,000 reads 70000, not the 4464 left of it in 16 bits.
            item->SetItemCount(static_cast<int>(reward.RewardCount));
            eng::SceneObject* entry = m_ItemPrefab->Instantiate(&m_GridItem.Get()->Owner());
            if (auto* widget = entry->GetComponent<NUpdateItemInfo>()) {
                widget->SetItem_Inst(item);
            }
            // Items start at 1.4 times their size, heroes below at 1.2 times. The grid is laid out
            // again after each new entry so that the entry gets its place before the pause.
            PopIn(*entry, m_ScrollViewItem.Get(), 1.4f);
            Reposition(m_GridItem);
            co_await eng::Seconds(kEntrySeconds);
        }
    }
    if (!cards.empty() && m_ScrollViewCard && m_GridCard && m_CardPrefab && data) {
        for (const NetRewardData& reward : cards) {
            const auto row = data->FindCardData(reward.RewardIndex);
            if (!row) {
                continue;
            }
            eng::SceneObject* entry = m_CardPrefab->Instantiate(&m_GridCard.Get()->Owner());
            if (auto* widget = entry->GetComponent<NUpdateCardInstInfo>()) {
                widget->SetCard_Data(row);
            }
            PopIn(*entry, m_ScrollViewCard.Get(), 1.2f);
            Reposition(m_GridCard);
            co_await eng::Seconds(kEntrySeconds);
        }
    }
    // Reached with empty lists too: a result with gold alone shows its totals and comes here
    // without any pause.
    EndPresentation(*result);
}

void NPanelSimpleRewardDirectGui::PopIn(eng::SceneObject& entry, eng::GuiScrollView* scrollView,
                                        float fromScale) {
    // An entry template may already carry the drag component or the tween; the existing one is
    // reused so that the entry doesn't end up with two.
    if (auto* drag = entry.GetComponent<eng::GuiDragScrollView>()) {
        drag->SetScrollView(scrollView);
    } else {
        entry.AddComponent<eng::GuiDragScrollView>()->SetScrollView(scrollView);
    }
    auto* tween = entry.GetComponent<eng::GuiTweenScale>();
    tween = tween ? tween : entry.AddComponent<eng::GuiTweenScale>();
    // The entry's present scale is taken as the end size, so call this once the entry has its
    // final scale. At scale 1 with fromScale 1.4 the entry shrinks from 1.4 to 1.
    tween->SetFrom(entry.LocalScale() * fromScale);
    tween->SetTo(entry.LocalScale());
    // The tween lasts as long as the pause between entries, so one entry settles as the next
    // appears.
    tween->SetDuration(kEntrySeconds);
    tween->ResetToBeginning();
    tween->PlayForward();
}

// Hands the new scroll view and grid back through the two reference parameters, replacing what
// they held.
void NPanelSimpleRewardDirectGui::AddRewardList(eng::SceneObject& root, const char* name, float y,
                                                eng::Ref<eng::GuiScrollView>& scroll,
                                                eng::Ref<eng::GuiGrid>& grid, float width) {
    eng::SceneObject* view = eng::SceneObject::Create(name, &root);
    view->SetLocalPosition({0.0f, y, 0.0f});
    auto* panel = view->AddComponent<eng::GuiPanel>();
    panel->SetClipping(eng::GuiPanel::Clipping::SoftClip);
    // With cells 120 wide, the default width of 800 holds six whole entries (720); a seventh needs
    // 840 and is partly clipped until the list is dragged.
    panel->SetBaseClipRegion({0.0f, 0.0f, width, 120.0f});
    scroll = eng::Ref<eng::GuiScrollView>(view->AddComponent<eng::GuiScrollView>());
    scroll->SetMovement(eng::GuiScrollView::Movement::Horizontal);
    auto* made = eng::SceneObject::Create("Grid", view)->AddComponent<eng::GuiGrid>();
    made->SetCellWidth(120.0f);
    grid = eng::Ref<eng::GuiGrid>(made);
}

// The widget is added to the root itself because ShowRewardCard looks for NUpdateItemInfo on the
// instantiated entry.
void NPanelSimpleRewardDirectGui::BuildItemEntry(eng::SceneObject& root) {
    auto* widget = root.AddComponent<NUpdateItemInfo>();
    // The item's picture over its name: a wealth's name is its bare amount, under the wealth's own
    // picture (gold, rubies, crystals), which says what the amount counts.
    eng::SceneObject* icon = eng::SceneObject::Create("SpIcon", &root);
    icon->SetLocalPosition({0.0f, 70.0f, 0.0f});
    auto* sprite = icon->AddComponent<eng::GuiSprite>();
    sprite->SetDimensions(80, 80);
    widget->SpIcon = eng::Ref<eng::GuiSprite>(sprite);
    widget->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCount", -20.0f));
    widget->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 20.0f));
}

void NPanelSimpleRewardDirectGui::RegisterTemplate() {
    // The two entry templates are registered ahead of the panel, whose builder looks them up by
    // path.
    NObjectTemplate::Register(kItemEntryPath, "UI", BuildItemEntry);
    NObjectTemplate::Register(kCardEntryPath, "UI", [](eng::SceneObject& root) {
        auto* widget = root.AddComponent<NUpdateCardInstInfo>();
        widget->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 0.0f));
    });
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* simple = root.AddComponent<NPanelSimpleRewardDirectGui>();
        NMessageBoxSlots::BuildFrame(root, *simple, 900, 600);
        simple->m_TxCaption = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCaption", 250.0f));
        eng::SceneObject* totals = eng::SceneObject::Create("GridReward", &root);
        simple->m_GridReward = eng::Ref<eng::GuiGrid>(totals->AddComponent<eng::GuiGrid>());
        // The counter is made inside its group, so hiding the group hides the number with it. The
        // references let one helper fill three different pairs of members.
        const auto total = [&](const char* name, eng::Ref<eng::SceneObject>& group,
                               eng::Ref<NUINumberCounter>& counter) {
            eng::SceneObject* made = eng::SceneObject::Create(name, totals);
            group = eng::Ref<eng::SceneObject>(made);
            counter = eng::Ref<NUINumberCounter>(NPanelRewardGui::AddCounter(*made, "Count", 0.0f));
        };
        total("ClearGold", simple->m_ClearGoldRenderObj, simple->m_ClearGoldCount);
        total("DropGold", simple->m_GoldRenderObj, simple->m_DropGoldCount);
        total("Ruby", simple->m_RubyRenderObj, simple->m_TxRubyCount);
        // The two lists are 120 high and sit 140 apart, which leaves 20 between them.
        AddRewardList(root, "ScrollViewItem", 40.0f, simple->m_ScrollViewItem, simple->m_GridItem);
        simple->m_ItemPrefab = NObjectTemplate::Find(kItemEntryPath);
        AddRewardList(root, "ScrollViewCard", -100.0f, simple->m_ScrollViewCard, simple->m_GridCard);
        simple->m_CardPrefab = NObjectTemplate::Find(kCardEntryPath);
        AddSwitchButtons(root, *simple);
        AddButtonContainer(root, *simple);
    });
}
