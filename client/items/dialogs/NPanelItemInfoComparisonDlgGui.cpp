/*
 * Shows one or two items side by side, each in a slot widget built from a shared template, and
 * lists what the stats would become if the right item replaced the left. Open closes an item
 * dialog already up, pushes this one and hands the item to UpdateGui, which decides the sides,
 * fills the slots, and then refreshes buttons, locks and the stat list in that order. Everything
 * after that reads m_Item_Equip and m_Item_Comp. Selling and swapping end in the base class's
 * actions, with a question first for high grades.
 */
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"

#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NBuffData.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NGuiBase.h"
#include "client/gui/NManagerBase.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/NCompareBuffObjGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiScrollView.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

// The level at which enhancing stops: equipment at 4 can still be enhanced, at 5 it cannot.
constexpr int kComparedMaxEnhanceLevel = 5;
constexpr int kComparedMaxSkillLevel = 4;

// Tests a numeric range, so the resist kinds must stay contiguous in the enum between Resist_Fire
// and Resist_Light. A resist placed outside that range would land in the first grid with the
// ordinary stats.
bool IsResist(NBuffType type) {
    const auto value = static_cast<int>(type);
    return value >= static_cast<int>(NBuffType::Resist_Fire) &&
           value <= static_cast<int>(NBuffType::Resist_Light);
}

// Keeps one entry per kind, adding it on first use. The reference points into the vector, and a
// later call that adds an entry may move the storage, so use it at once and don't keep it.
NBuffCompare& EntryOf(std::vector<NBuffCompare>& list, NBuffType kind) {
    const auto found =
        std::find_if(list.begin(), list.end(), [kind](const NBuffCompare& e) { return e.buff == kind; });
    if (found != list.end()) {
        return *found;
    }
    NBuffCompare& added = list.emplace_back();
    added.buff = kind;
    return added;
}

// Gives null when the template, the parent or the widget is absent. UpdateGui then finds its
// reference still unset and tries again on the next fill.
NUpdateItemInfo* MakeSlot(const std::optional<NObjectTemplate>& slotTemplate,
                          const eng::Ref<eng::SceneObject>& parent) {
    if (!slotTemplate || !parent) {
        return nullptr;
    }
    eng::SceneObject* slot = slotTemplate->Instantiate(parent.Get());
    return slot ? slot->GetComponentInChildren<NUpdateItemInfo>(true) : nullptr;
}

}  // namespace

void NPanelItemInfoComparisonDlgGui::Awake() {
    NPanelItemInfoBaseGui::Awake();
    sm_NPanelItemInfoComparisonDlgGui = eng::Ref<NPanelItemInfoComparisonDlgGui>(this);
}

void NPanelItemInfoComparisonDlgGui::Start() {
    NPanelItemInfoBaseGui::Start();
    const bool forumOpen = !NUserInstance::IsLockContent(NPolicyLockContent::Forum_Item, false);
    for (const auto& forum : m_ForumObjs) {
        ShowPart(forum, forumOpen);
    }
}

void NPanelItemInfoComparisonDlgGui::OnDestroy() {
    // Clears the shared reference only while it still names this dialog. A newer one may have
    // registered itself in Awake before this one is destroyed, and its registration must survive.
    if (sm_NPanelItemInfoComparisonDlgGui.Get() == this) {
        sm_NPanelItemInfoComparisonDlgGui = eng::Ref<NPanelItemInfoComparisonDlgGui>();
    }
    NPanelItemInfoBaseGui::OnDestroy();
}

NPanelItemInfoComparisonDlgGui* NPanelItemInfoComparisonDlgGui::Open(std::shared_ptr<NItemInstance> item,
                                                                     NManagerBase* manager) {
    // Uses the base's instance, so whichever kind of item dialog is registered there gets closed.
    // This comes before the manager check: a null manager still closes the old dialog, and the
    // result is null.
    if (NPanelItemInfoBaseGui* open = sm_Instance.Get()) {
        open->OnNotify_Close();
    }
    eng::SceneObject* object =
        manager ? manager->PushDialog(kPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    auto* dialog = object ? object->GetComponent<NPanelItemInfoComparisonDlgGui>() : nullptr;
    if (dialog) {
        dialog->UpdateGui(std::move(item));
    }
    return dialog;
}

void NPanelItemInfoComparisonDlgGui::UpdateGui(std::shared_ptr<NItemInstance> inst) {
    if (!inst) {
        OnClick_Close();
        return;
    }
    // Both sides are emptied first, so refilling an open dialog can't leave the previous candidate
    // on the right.
    m_Item_Equip.reset();
    m_Item_Comp.reset();
    // An unworn sword, say, goes to the right if the selected hero wears an item of its type, and
    // the worn one goes to the left. If nothing of that type is worn, or there is no session, the
    // sword stands alone on the left. An item that some hero already wears is also shown alone on
    // the left.
    if (inst->m_EquipCardGuid().empty()) {
        const NSession* session = NSession::Existing();
        auto worn = session ? NItemInven::FindItemByEquipType(session->SelectCardGuid(), inst->GetItemType())
                            : nullptr;
        if (worn) {
            m_Item_Equip = std::move(worn);
            m_Item_Comp = std::move(inst);
        } else {
            m_Item_Equip = std::move(inst);
        }
    } else {
        m_Item_Equip = std::move(inst);
    }
    // A slot widget is built the first time its side has an item and is reused by later fills, so
    // repeated calls don't stack widgets under the parent.
    if (m_Item_Equip && !m_UpdateItemInfo_Equip) {
        m_UpdateItemInfo_Equip = eng::Ref<NUpdateItemInfo>(MakeSlot(m_SlotTemplate, m_Parent_Equip));
    }
    if (m_Item_Comp && !m_UpdateItemInfo_Comp) {
        m_UpdateItemInfo_Comp = eng::Ref<NUpdateItemInfo>(MakeSlot(m_SlotTemplate, m_Parent_Comp));
    }
    ShowPart(m_EquipRoot, m_Item_Equip != nullptr);
    ShowPart(m_CompRoot, m_Item_Comp != nullptr);
    // Bundles one side's widgets so that both sides run through the same loop. It holds references
    // to the dialog's members and must not outlive this call.
    struct Half {
        NUpdateItemInfo* slot;
        const eng::Ref<eng::GuiTable>& table;
        const eng::Ref<eng::GuiScrollView>& scroll;
        const std::optional<NObjectTemplate>& line;
        const eng::Ref<eng::GuiLabel>& price;
        const eng::Ref<eng::GuiLabel>& desc;
        const std::shared_ptr<NItemInstance>& item;
    };
    for (const Half& half : {Half{m_UpdateItemInfo_Equip.Get(), m_TableOption_Equip, m_ScrollViewOption_Equip,
                                  m_OptionTemplate_Equip, m_SellPrice_Equip, m_Desc_Equip, m_Item_Equip},
                             Half{m_UpdateItemInfo_Comp.Get(), m_TableOption_Comp, m_ScrollViewOption_Comp,
                                  m_OptionTemplate_Comp, m_SellPrice_Comp, m_Desc_Comp, m_Item_Comp}}) {
        if (!half.slot || !half.item) {
            continue;
        }
        // The slot gets this side's table, scroll view, line template and labels before it gets
        // the item, so that they are in place when SetItem_Inst runs.
        half.slot->m_TableOption = half.table;
        half.slot->m_ScrollViewOption = half.scroll;
        half.slot->m_PrefabOption = half.line;
        half.slot->m_TxSellPrice = half.price;
        half.slot->m_TxItemSkillDesc = half.desc;
        half.slot->SetItem_Inst(half.item);
    }
    if (m_Name_Equip && m_Item_Equip) {
        m_Name_Equip->SetText(m_Item_Equip->GetItemName());
    }
    if (m_Name_Comp && m_Item_Comp) {
        m_Name_Comp->SetText(m_Item_Comp->GetItemName());
    }
    if (m_UIGrid) {
        m_UIGrid->Reposition();
    }
    // The buttons describe the left item, even when a candidate stands on the right.
    if (m_Item_Equip) {
        SetButtons(*m_Item_Equip);
    }
    UpdateItemLock();
    UpdateCompareInfo();
}

void NPanelItemInfoComparisonDlgGui::SetButtons(const NItemInstance& left) {
    const NItemData* row = left.ItemData().get();
    const NItemType type = left.GetItemType();
    const bool worn = NCardTroopInven::IsEquipItem(left);
    const bool devil = left.IsDevilCrystal();
    const bool wearable = left.IsEquipmentItem() || devil;
    const bool boxLike = IsBoxLike(type);
    EnablePart(m_btnEquip, wearable);
    // Equip and unequip depend on opposite values of worn, so the two are never shown together.
    // Materials and box-like items show neither.
    ShowPart(m_btnEquip, !worn && !left.IsMaterial() && !boxLike);
    EnablePart(m_btnUnEquip, wearable);
    ShowPart(m_btnUnEquip, worn && !left.IsMaterial() && !left.IsEnhanceMaterial() && !boxLike);
    ShowPart(m_btnCombine, true);
    ShowPart(m_btnCollect, true);
    EnablePart(m_btnCombine, !boxLike);
    // Equipment can always be awakened from here, but enhanced only below level 5. A crystal is
    // never awakened, and its enhance needs a wearer: worn at level 3 it is enabled, at level 4 or
    // unworn it is disabled. If either button is absent, both are left as they were.
    if (m_btnEnhance && m_btnAwaken) {
        bool enhance = false;
        bool awaken = false;
        if (wearable && !devil) {
            enhance = left.GetItemEnhance() < kComparedMaxEnhanceLevel;
            awaken = true;
        } else if (devil && worn) {
            enhance = left.GetItemEnhance() < kComparedMaxSkillLevel;
        }
        EnablePart(m_btnEnhance, enhance);
        EnablePart(m_btnAwaken, awaken);
    }
    EnablePart(m_btnSell, !worn);
    ShowEquipKind(devil);
    (void)row;
}

void NPanelItemInfoComparisonDlgGui::UpdateItemLock() {
    // A worn item on the left shows neither lock sprite. An unworn one shows exactly one of the
    // two, according to its lock state.
    const bool leftFree = !m_Item_Equip || !NCardTroopInven::IsEquipItem(*m_Item_Equip);
    ShowPart(m_LockUnlockEffect, leftFree);
    const bool leftLocked = m_Item_Equip && m_Item_Equip->IsLock();
    ShowPart(m_Lock_Equip, leftFree && leftLocked);
    ShowPart(m_UnLock_Equip, leftFree && !leftLocked);
    if (NUpdateItemInfo* slot = m_UpdateItemInfo_Equip.Get()) {
        slot->UpdateItemLock();
    }
    const bool rightLocked = m_Item_Comp && m_Item_Comp->IsLock();
    ShowPart(m_Lock_Comp, rightLocked);
    ShowPart(m_UnLock_Comp, !rightLocked);
    if (NUpdateItemInfo* slot = m_UpdateItemInfo_Comp.Get()) {
        slot->UpdateItemLock();
    }
}

void NPanelItemInfoComparisonDlgGui::UpdatePriodTime() {
    struct Half {
        const std::shared_ptr<NItemInstance>& item;
        const eng::Ref<eng::GuiLabel>& timer;
        const eng::Ref<eng::SceneObject>& cover;
        const eng::Ref<eng::SceneObject>& frame;
    };
    for (const Half& half : {Half{m_Item_Equip, m_PriodTimer_Equip, m_PriodCover_Equip, m_PriodFrame_Equip},
                             Half{m_Item_Comp, m_PriodTimer_Comp, m_PriodCover_Comp, m_PriodFrame_Comp}}) {
        if (!half.item) {
            continue;
        }
        // The frame is hidden first and comes back only in the expired branch. With 90 seconds
        // left, the timer text and cover show; at 0 the cover goes, and the frame appears only if
        // GetPeriodCheck holds.
        ShowPart(half.frame, false);
        if (half.item->GetPeriodSpareTimeSeconds() > 0.0) {
            if (half.timer) {
                half.timer->SetText(PeriodTimerText(*half.item));
            }
            ShowPart(half.cover, true);
        } else {
            ShowPart(half.cover, false);
            ShowPart(half.frame, half.item->GetPeriodCheck());
        }
    }
}

void NPanelItemInfoComparisonDlgGui::RefreshPriodTime() {
    for (const auto* slot : {&m_UpdateItemInfo_Equip, &m_UpdateItemInfo_Comp}) {
        if (NUpdateItemInfo* widget = slot->Get()) {
            widget->ReflashItem();
        }
    }
}

// Collects an item's comparable stats, one entry per kind, from two sources: the buffs of its data
// row and then the options of the instance itself. A null item or no data manager gives an empty
// list.
std::vector<NBuffCompare> NPanelItemInfoComparisonDlgGui::GetBuffCompare(const NItemInstance* item) {
    std::vector<NBuffCompare> list;
    NDataManager* data = NDataManager::sm_Instance.Get();
    if (!item || !data) {
        return list;
    }
    // Missing rows and kinds that are not compared are dropped here. Two rows of the same kind
    // both go through SetAdd on the same entry, each with the item's own amplification and enhance
    // values.
    const auto add = [&](const NBuffData* row) {
        if (!row) {
            return;
        }
        const NBuffType kind = row->GetBuffType();
        if (!NBuffCompare::IsCompareBuff(kind)) {
            return;
        }
        EntryOf(list, kind)
            .SetAdd(row, item->GetRandAmp(), item->GetItemEnhance(), item->GetItemAmplify(), 0);
    };
    if (const auto& row = item->ItemData()) {
        if (const auto buffs = row->m_BuffList()) {
            for (const auto& buff : *buffs) {
                add(buff.get());
            }
        }
    }
    if (const auto& options = item->BaseInfo().buffs) {
        for (const NetItemBuffInfo& option : *options) {
            add(data->FindBuffData(static_cast<int>(option.buffIdx)).get());
        }
    }
    return list;
}

void NPanelItemInfoComparisonDlgGui::UpdateCompareInfo() {
    // A comparison needs both items. With only one, the grids are left untouched.
    if (!m_Item_Equip || !m_Item_Comp || !m_CompareGrid1 || !m_CompareGrid2 || !m_BuffDetail) {
        return;
    }
    // Lines from the last comparison are deactivated rather than destroyed, so the loop below can
    // take them again and instantiate only when none is left.
    NGuiBase::UnActiveChild(m_CompareGrid1.Get());
    NGuiBase::UnActiveChild(m_CompareGrid2.Get());
    const std::vector<NBuffCompare> before = GetBuffCompare(m_Item_Equip.get());
    const std::vector<NBuffCompare> candidate = GetBuffCompare(m_Item_Comp.get());
    std::vector<NBuffCompare> after;
    // The result starts with every stat of the worn item set to zero, so a stat the candidate
    // lacks is listed as lost instead of vanishing. If the worn item has A and B and the candidate
    // has B and C, the list becomes A at zero, B from the candidate, then C from the candidate.
    for (const NBuffCompare& entry : before) {
        NBuffCompare& zeroed = after.emplace_back();
        zeroed.SetOverride(&entry);
        zeroed.SetZero();
    }
    for (const NBuffCompare& entry : candidate) {
        const auto same = std::find_if(after.begin(), after.end(),
                                       [&](const NBuffCompare& e) { return e.buff == entry.buff; });
        if (same != after.end()) {
            same->SetOverride(&entry);
        } else {
            after.push_back(entry);
        }
    }
    for (const NBuffCompare& entry : after) {
        eng::GuiGrid* grid = IsResist(entry.buff) ? m_CompareGrid2.Get() : m_CompareGrid1.Get();
        eng::SceneObject* line = NGuiBase::GetUnActiveChild(grid);
        if (!line) {
            line = m_BuffDetail->Instantiate(&grid->Owner());
        }
        auto* compare = line ? line->GetComponent<NCompareBuffObjGui>() : nullptr;
        if (!compare) {
            continue;
        }
        // A stat that only the candidate has gets no origin, which keeps it distinct from one the
        // worn item has.
        const auto origin = std::find_if(before.begin(), before.end(),
                                         [&](const NBuffCompare& e) { return e.buff == entry.buff; });
        compare->SetOrigin(origin != before.end() ? std::optional<NBuffCompare>(*origin) : std::nullopt);
        compare->SetNext(entry);
    }
    // The grids are laid out only after all lines are in place, and the scroll views are reset
    // after that, against the final layout.
    m_CompareGrid1->Reposition();
    m_CompareGrid2->Reposition();
    for (const auto* scroll : {&m_CompareScrollView1, &m_CompareScrollView2}) {
        if (eng::GuiScrollView* view = scroll->Get()) {
            view->ResetPosition();
        }
    }
}

// Sells low grades at once and asks first from ITEM_WARNING_GRADE upwards. The message box gets
// only the operation's name, so that name must be listed in ENG_OPERATIONS, and the operation
// reads its side's item again when it runs.
void NPanelItemInfoComparisonDlgGui::SellHalf(const std::shared_ptr<NItemInstance>& item, const char* yes) {
    if (!item) {
        return;
    }
    if (item->GetItemGrade() < NConstants::ITEM_WARNING_GRADE) {
        Try_Sell(item);
        return;
    }
    NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                  NUtil::Localize("Message_Item_Are_you_sell_over_grade"), this, yes, nullptr,
                                  "");
}

void NPanelItemInfoComparisonDlgGui::Try_ItemSwap(std::shared_ptr<NItemInstance> item) {
    NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    if (session->CurrentStage() == NSceneStage::SceneStage_Item) {
        // Here the item screen replaces on the selected hero directly, as the hero screens do.
        if (!item) {
            NOkMessageBox::OpenMessageBox("Error", "Try_ItemSwap::no ItemInstance.", nullptr, "");
            return;
        }
        AskItemSwap(*session, *item);
        return;
    }
    // Outside the item stage the base handles the swap, including a null item.
    NPanelItemInfoBaseGui::Try_ItemSwap(std::move(item));
}
