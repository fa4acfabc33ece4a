/*
 * Turns a reward id into rows of a scroll list: an entry of the reward's data adds hero cards,
 * item slots or a currency slot, depending on the store it pays into. AddRow supplies the rows,
 * reusing hidden children of the grid before it makes new ones, and ShowItem fills the item slots.
 * The registered template wires up the scroll view, grid, row templates and notice that these
 * methods read. Awake hides the notice, so UpdateRewardData has to run after it.
 */
#include "client/guild/war/NGuildWarMemberRewardGui.h"

#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemType.h"
#include "client/data/NRewardData.h"
#include "client/gui/NLocalize.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/guild/war/NGuildWarTemplates.h"
#include "client/model/items/NItemInstance.h"
#include "client/modes/challenge/NChallengeTemplateParts.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiDragScrollView.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"

namespace {

// The item a currency store is shown as; none for the stores this list leaves out.
NItemType CurrencyItem(NRewardReposit reposit) {
    // A store that ends at None gets no row from UpdateRewardData, so a further currency needs its
    // own case here to be shown.
    switch (reposit) {
        case NRewardReposit::GoldInven:
            return NItemType::Gold;
        case NRewardReposit::RubyInven:
            return NItemType::Ruby;
        case NRewardReposit::DiamondInven:
            return NItemType::Diamond;
        case NRewardReposit::SealInven:
            return NItemType::Seal;
        case NRewardReposit::TrophyInven:
            return NItemType::Trophy;
        default:
            return NItemType::None;
    }
}

// The item with its count, or without one (count 0 or less). A pooled row may still hold a counted item.
void ShowItem(NUpdateItemInfo& slot, std::shared_ptr<const NItemData> item, int count) {
    if (count <= 0) {
        slot.SetItem_Inst(nullptr);
        slot.SetItem_Data(std::move(item));
        return;
    }
    // The count goes into a fresh instance because the item data is shared and const. A count of
    // 500 gives an instance with item_count 500; the cast loses nothing, as 0 and below have left
    // above.
    auto shown = std::make_shared<NItemInstance>(item);
    shown->BaseInfo().item_count = static_cast<std::uint32_t>(count);
    slot.SetItem_Inst(std::move(shown));
}

}  // namespace

// Returns the widget of a row made active, or null when the grid, the template, the new row or its
// widget is missing; the callers then skip that hero or item.
template <class Widget>
Widget* NGuildWarMemberRewardGui::AddRow(const std::optional<NObjectTemplate>& prefab) {
    eng::GuiGrid* grid = mGrid.Get();
    if (!grid || !prefab) {
        return nullptr;
    }
    // The hero and item rows share the grid's pool: a pooled row is taken only for its own kind.
    eng::SceneObject& rows = grid->Owner();
    eng::SceneObject* row = nullptr;
    for (int i = 0; i < rows.ChildCount() && !row; ++i) {
        eng::SceneObject* child = rows.GetChild(i);
        if (child && !child->ActiveSelf() && child->GetComponent<Widget>()) {
            row = child;
        }
    }
    // With two hidden rows of a kind and three entries to show, the first two calls reuse them and
    // the third makes a row.
    if (!row) {
        row = NGuiBase::AddChild(&rows, *prefab, false);
    }
    if (!row) {
        return nullptr;
    }
    // Being active is what marks a row as taken: left hidden, it would be handed out again by the
    // next call.
    row->SetActive(true);
    for (eng::GuiDragScrollView* drag : row->GetComponentsInChildren<eng::GuiDragScrollView>()) {
        drag->SetScrollView(mScrollView.Get());
    }
    return row->GetComponent<Widget>();
}

void NGuildWarMemberRewardGui::Awake() {
    NAddScrollViewItem::Awake();
    if (eng::SceneObject* notice = m_objNotice.Get()) {
        notice->SetActive(false);
    }
}

// An id of 0 or less shows the notice; a positive id without data leaves the list and the notice
// as they are.
void NGuildWarMemberRewardGui::UpdateRewardData(int rewardId) {
    if (rewardId <= 0) {
        if (eng::SceneObject* notice = m_objNotice.Get()) {
            notice->SetActive(true);
        }
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const NRowRef<NRewardData> reward = data ? data->FindRewardData(rewardId) : NRowRef<NRewardData>();
    if (!reward) {
        return;
    }
    for (const std::shared_ptr<NRewardData::NRewardBase>& entry : reward->m_Rewards) {
        if (!entry) {
            continue;
        }
        const NRewardReposit reposit = entry->Reposit();
        if (reposit == NRewardReposit::CardInven) {
            for (const auto& hero : entry->GetCards()) {
                if (auto* card = hero ? AddRow<NUpdateCardInstInfo>(m_TemplateCard) : nullptr) {
                    card->SetCard_Data(hero);
                }
            }
        } else if (reposit == NRewardReposit::ItemInven) {
            // The 0 sends ShowItem down its branch without a count.
            for (const auto& item : entry->GetItems()) {
                if (auto* slot = item ? AddRow<NUpdateItemInfo>(m_TemplateItem) : nullptr) {
                    ShowItem(*slot, item, 0);
                }
            }
        } else if (const NItemType type = CurrencyItem(reposit); type != NItemType::None) {
            // The data manager can't be null here, since the reward was found through it.
            std::shared_ptr<const NItemData> item = data->FindItemDataByType(type);
            if (auto* slot = item ? AddRow<NUpdateItemInfo>(m_TemplateItem) : nullptr) {
                ShowItem(*slot, std::move(item), entry->GetCount(NRewardData::NRewardBase::CountType::Min));
            }
        }
    }
    RePosition(true);
}

void NGuildWarMemberRewardGui::RegisterTemplate() {
    NObjectTemplate::Register(kPath, "UI", [](eng::SceneObject& root) {
        auto* list = root.AddComponent<NGuildWarMemberRewardGui>();
        const NChallengeTemplateParts::List parts =
            NChallengeTemplateParts::AddList(root, 0.0f, 0.0f, 110.0f);
        list->mScrollView = eng::Ref<eng::GuiScrollView>(parts.scroll);
        list->mGrid = eng::Ref<eng::GuiGrid>(parts.grid);
        // Both lookups go by path while the template is built; one that finds nothing leaves its
        // optional empty, and AddRow then gives no row of that kind.
        list->m_TemplateItem = NObjectTemplate::Find(NConstants::NUpdateItemInfo_Path);
        list->m_TemplateCard = NObjectTemplate::Find(NGuildWarTemplates::kCardPath);
        eng::GuiLabel* notice = NMessageBoxSlots::AddLabelAt(root, "objNotice", 0.0f, 0.0f, 400);
        notice->Owner().AddComponent<NLocalize>()->key = "Guild_War_NoReward";
        list->m_objNotice = eng::Ref<eng::SceneObject>(&notice->Owner());
    });
}
