/*
 * Shows what a repeat run earned by turning the reward list of NRepeatGameInven into one gold
 * total and two grids of rows, one for items and one for cards. Start fills the panel once, and
 * UpdateGui can run again because it hides the old rows and TakeRow hands them back before adding
 * new ones. RegisterTemplate builds the two row templates and the panel in code, and the panel's
 * builder finds the row templates by their paths. The static instance is set in Awake and cleared
 * in OnDestroy.
 */
#include "client/modes/adventure/NPanelRepeatRewardGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/modes/NRepeatGameInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

#include <algorithm>
#include <climits>
#include <cstdint>
#include <string>

namespace {

constexpr const char* kItemSlotPath = "bundle/gui/ingame/NPanelRepeatRewardGui_ItemSlot.prefab";
constexpr const char* kCardSlotPath = "bundle/gui/ingame/NPanelRepeatRewardGui_CardSlot.prefab";

// A hidden row of the grid that already carries the widget, else a new one from the row template; shown.
template <class Widget>
Widget* TakeRow(eng::SceneObject& grid, const NObjectTemplate& prefab) {
    // Reuse works only if the caller has hidden the old rows first; a row still shown is not
    // taken, and a new one is added beside it.
    eng::SceneObject* row = NGuiBase::GetUnActiveChild<Widget>(&grid);
    if (!row) {
        row = NGuiBase::AddChild(&grid, prefab, false);
    }
    if (!row) {
        return nullptr;
    }
    row->SetActive(true);
    // Null when the row carries no such widget, so callers test the widget and not the row.
    return row->GetComponentInChildren<Widget>(true);
}

// Called once after a grid's rows are filled. The layout comes first, so that the scroll view
// resets against the rows' final places; a grid without a layout or a missing view is passed over.
void Finish(eng::SceneObject& grid, eng::GuiScrollView* view) {
    if (auto* layout = grid.GetComponent<eng::GuiGrid>()) {
        layout->Reposition();
    }
    if (view) {
        view->ResetPosition();
    }
}

}  // namespace

void NPanelRepeatRewardGui::Awake() {
    sm_Instance = eng::Ref<NPanelRepeatRewardGui>(this);
}

void NPanelRepeatRewardGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // Another panel may have taken the instance since; only the panel it still points to may clear
    // it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelRepeatRewardGui::Start() {
    NGuiBase::Start();
    UpdateGui();
}

// Without a repeat inventory nothing on the panel changes. With no rewards or no data manager the
// grids are left as they are, but the gold label is still written.
void NPanelRepeatRewardGui::UpdateGui() {
    const NRepeatGameInven* repeat = NRepeatGameInven::sm_Instance.Get();
    if (!repeat) {
        return;
    }
    // Whole counts: a long run's gold passes what a 32-bit reward count holds.
    std::uint64_t gold = 0;
    const auto& rewards = repeat->RepeatRewards();
    NDataManager* data = NDataManager::sm_Instance.Get();
    for (const NetRewardData& reward : rewards) {
        if (reward.RewardReposit == NRewardReposit::GoldInven) {
            // Two rewards of 3,000,000,000 add up to 6,000,000,000 here; in 32 bits the sum would
            // wrap to 1,705,032,704.
            gold += reward.RewardCount;
        }
    }
    if (!rewards.empty() && data) {
        if (eng::SceneObject* grid = m_ItemGrid.Get(); grid && m_ItemPrefab) {
            // Hiding every row first makes them free for TakeRow. After a fill of three items, a
            // fill of five reuses three rows and adds two, and a fill of one leaves two hidden.
            NGuiBase::UnActiveChild(grid);
            for (const NetRewardData& reward : rewards) {
                std::shared_ptr<const NItemData> row;
                if (reward.RewardReposit == NRewardReposit::ItemInven) {
                    row = data->FindItemData(static_cast<int>(reward.RewardIndex));
                }
                // The table row is checked before TakeRow, because TakeRow already shows the row
                // it returns. Rewards of other repositories and unknown indexes therefore leave no
                // blank row in the grid.
                NUpdateItemInfo* widget = row ? TakeRow<NUpdateItemInfo>(*grid, *m_ItemPrefab) : nullptr;
                if (!widget) {
                    continue;
                }
                // This instance exists just for display: it joins the table row with the reward's
                // count and is handed to the widget.
                auto item = std::make_shared<NItemInstance>(row);
                item->BaseInfo().item_count = reward.RewardCount;
                widget->m_CountType = NUpdateItemInfo::CountPrintType::Always;
                widget->SetItem_Inst(std::move(item));
            }
            Finish(*grid, m_ItemScrollView.Get());
        }
        if (eng::SceneObject* grid = m_CardGrid.Get(); grid && m_CardPrefab) {
            NGuiBase::UnActiveChild(grid);
            for (const NetRewardData& reward : rewards) {
                std::shared_ptr<const NCardData> row;
                if (reward.RewardReposit == NRewardReposit::CardInven) {
                    row = data->FindCardData(reward.RewardIndex);
                }
                NUpdateCardInstInfo* widget =
                    row ? TakeRow<NUpdateCardInstInfo>(*grid, *m_CardPrefab) : nullptr;
                if (!widget) {
                    continue;
                }
                widget->m_bShwoCardCnt = true;
                // Clamped before the cast, so a count of 3,000,000,000 shows as 2,147,483,647 and
                // not as a negative number.
                widget->SetCardCnt(static_cast<int>(std::min<std::uint32_t>(reward.RewardCount, INT_MAX)));
                widget->SetCard_Data(row);
            }
            Finish(*grid, m_CardScrollView.Get());
        }
    }
    // Outside the test for rewards, so a run that earned no gold has its label set from 0 and
    // keeps no old text.
    if (eng::GuiLabel* label = m_lbGetGold.Get()) {
        label->SetText(NUtil::GetMoneyString(std::to_string(gold)));
    }
}

void NPanelRepeatRewardGui::RegisterTemplate() {
    // An item row names its item over its count, as the hero rows do: a count alone says nothing.
    NObjectTemplate::Register(kItemSlotPath, "UI", [](eng::SceneObject& root) {
        auto* item = root.AddComponent<NUpdateItemInfo>();
        item->m_TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 20.0f));
        item->TxCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCount", -20.0f));
    });
    NObjectTemplate::Register(kCardSlotPath, "UI", [](eng::SceneObject& root) {
        auto* card = root.AddComponent<NUpdateCardInstInfo>();
        card->TxName = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxName", 20.0f));
        card->m_lbCount = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "TxCardCnt", -20.0f));
    });
    NObjectTemplate::Register(kPath, "GuiPopup", [](eng::SceneObject& root) {
        auto* panel = root.AddComponent<NPanelRepeatRewardGui>();
        NMessageBoxSlots::BuildFrame(root, *panel, 900, 560);
        panel->m_lbGetGold = eng::Ref<eng::GuiLabel>(NMessageBoxSlots::AddLabel(root, "lbGetGold", 220.0f));
        // Makes a scroll view with a grid object under it and hands both back through the
        // reference parameters, so the item and card lists get the same structure.
        const auto list = [&root](const char* name, eng::Ref<eng::GuiScrollView>& view,
                                  eng::Ref<eng::SceneObject>& grid) {
            eng::SceneObject* scroll = eng::SceneObject::Create(name, &root);
            view = eng::Ref<eng::GuiScrollView>(scroll->AddComponent<eng::GuiScrollView>());
            eng::SceneObject* rows = eng::SceneObject::Create("Grid", scroll);
            rows->AddComponent<eng::GuiGrid>();
            grid = eng::Ref<eng::SceneObject>(rows);
        };
        list("ItemScrollView", panel->m_ItemScrollView, panel->m_ItemGrid);
        list("CardScrollView", panel->m_CardScrollView, panel->m_CardGrid);
        // UpdateGui tests these before use, so a row template that is not found leaves its grid
        // unfilled.
        panel->m_ItemPrefab = NObjectTemplate::Find(kItemSlotPath);
        panel->m_CardPrefab = NObjectTemplate::Find(kCardSlotPath);
        NMessageBoxSlots::AddButton(root, "Btn_Close", 0.0f, -240.0f, panel, "OnClick_Close", "Tag_Confirm");
    });
}
