/*
 * Shows a single item, either an owned instance or a bare data row, with the actions open to it.
 * Start builds the slot widget that both fills rely on; the coroutine forms wait for the end of
 * the frame before filling. Filling with an instance weighs the item's kind, its wearer and the
 * current stage to set the buttons, then updates the lock and lays the buttons out again. Click
 * handlers work on the instance where one is needed, and on the slot's data row where the item's
 * kind is enough. The period countdown runs separately, on state set up at each fill.
 */
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NConstants.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemCombineData.h"
#include "client/data/NItemData.h"
#include "client/data/NSkillData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/items/books/NCollectDlg.h"
#include "client/items/crafting/NItemCombineInfoDlg.h"
#include "client/items/dialogs/NPanelItemSellCountGui.h"
#include "client/items/screens/NItemDecompositionChoiseGui.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

namespace {

// Level 4 equipment can still be enhanced and level 5 cannot; for crystals the last level that can
// is 3.
constexpr int kMaxItemEnhanceLevel = 5;
constexpr int kMaxSkillLevel = 4;

// The stage's drop list gives way to the item's way to get it or to make it.
void CloseDropList() {
    NPanelItemInfoDlgGui::sm_OnWayToGetOpening.Run();
}

}  // namespace

void NPanelItemInfoDlgGui::Awake() {
    NPanelItemInfoBaseGui::Awake();
    sm_NPanelItemInfoDlgGui = eng::Ref<NPanelItemInfoDlgGui>(this);
}

void NPanelItemInfoDlgGui::Start() {
    NPanelItemInfoBaseGui::Start();
    // The slot is built once, and only if none has been set already.
    if (m_wgInfoBase && m_SlotTemplate && !mNUpdateItemInfo) {
        if (eng::SceneObject* slot = m_SlotTemplate->Instantiate(m_wgInfoBase.Get())) {
            mNUpdateItemInfo = eng::Ref<NUpdateItemInfo>(slot->GetComponentInChildren<NUpdateItemInfo>(true));
        }
    }
    // The slot writes into this dialog's own description label, table and scroll view, so it must
    // be given them before an item is set on it.
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        slot->m_TxItemSkillDesc = m_ItemDesc;
        slot->m_TableOption = m_TableOption;
        slot->m_ScrollViewOption = m_ScrollViewOption;
        slot->m_PrefabOption = m_OptionTemplate;
    }
    SetPeriodBox(false);
    // Hidden unless the item is one to use: the screens may fill the dialog before its first frame.
    UpdateUseBtn();
    ShowPart(m_objPeriodTime, false);
    ShowPart(m_ItemCoolObj, false);
    ShowPart(m_DevilDesc, false);
    ShowPart(m_ForumObj, !NUserInstance::IsLockContent(NPolicyLockContent::Forum_Item, false));
}

void NPanelItemInfoDlgGui::OnDestroy() {
    // Another dialog may have taken over the shared reference by now, and it must not be cleared
    // under that one.
    if (sm_NPanelItemInfoDlgGui.Get() == this) {
        sm_NPanelItemInfoDlgGui = eng::Ref<NPanelItemInfoDlgGui>();
    }
    // Both fills switch off the slot's own period display because this dialog shows the time
    // itself. This switches it back on.
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        slot->ShowPeriodTime(true);
    }
    NPanelItemInfoBaseGui::OnDestroy();
}

void NPanelItemInfoDlgGui::OnNotify_Close() {
    NPanelItemInfoBaseGui::OnNotify_Close();
    // The shared reference is dropped on closing, without waiting for OnDestroy, so code that
    // looks the dialog up no longer finds one that is going away.
    sm_NPanelItemInfoDlgGui = eng::Ref<NPanelItemInfoDlgGui>();
}

void NPanelItemInfoDlgGui::Close() {
    NPanelItemInfoBaseGui::Close();
    sm_NPanelItemInfoDlgGui = eng::Ref<NPanelItemInfoDlgGui>();
}

eng::Task NPanelItemInfoDlgGui::UpdatePanelItemInfoDlgCo(std::shared_ptr<NItemInstance> itemInst) {
    if (!itemInst) {
        eng::Log::Error("ItemInst is null");
        co_return;
    }
    // Waiting gives a newly pushed dialog the chance to run Start and build its slot. A fill
    // without the slot would skip the price, period and description. The item is held by the
    // coroutine's own parameter meanwhile.
    co_await eng::EndOfFrame{};
    UpdatePanelItemInfoDlg(std::move(itemInst));
}

eng::Task NPanelItemInfoDlgGui::UpdateItemDataCo(std::shared_ptr<const NItemData> itemData) {
    if (!itemData) {
        eng::Log::Error("ItemData is null");
        co_return;
    }
    co_await eng::EndOfFrame{};
    UpdatePanelItemInfoDlg(std::move(itemData));
    // Whoever awaits this resumes a frame after the fill, not in the same one.
    co_await eng::NextFrame{};
}

// A crystal is described by its skill at the given level, other non-equipment by its row's text.
// Equipment and a null row give an empty text, which hides the label altogether, so a refill can't
// leave the last item's words behind.
void NPanelItemInfoDlgGui::WriteDescription(const NItemData* row, int skillLevel) {
    if (!m_ItemDesc) {
        return;
    }
    std::string text;
    if (row && row->IsDevilCrystal()) {
        if (const auto skill = row->m_SkillData()) {
            text = skill->GetSkillDesc(nullptr, skillLevel);
        }
    } else if (row && !row->IsEquipmentItem()) {
        text = row->GetItemDescNS();
    }
    m_ItemDesc->Owner().SetActive(!text.empty());
    m_ItemDesc->SetText(std::move(text));
}

void NPanelItemInfoDlgGui::UpdatePanelItemInfoDlg(std::shared_ptr<NItemInstance> itemInst) {
    // The instance and its row are replaced together, so m_ItemData always matches m_ItemInst
    // after this fill, or both are null.
    m_ItemInst = std::move(itemInst);
    m_ItemData = m_ItemInst ? m_ItemInst->ItemData() : nullptr;
    const NItemInstance* item = m_ItemInst.get();
    const NItemData* row = m_ItemData.get();
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        slot->SetItem_Inst(m_ItemInst);
        slot->ShowPeriodTime(false);
        const int price = item ? slot->GetItemPriceValue() : 0;
        ShowPart(m_RootSellPrice, !row || !row->IsCountItem());
        if (m_TxItemSell) {
            m_TxItemSell->SetText(NUtil::GetMoneyString(std::to_string(price)));
        }
        InitPeriod();
        UpdateUseBtn();
        // Enhancement counts from 0 while skill levels start at 1: a crystal at enhance 0 is
        // described at level 1, one at 3 at level 4.
        WriteDescription(row, item ? item->GetItemEnhance() + 1 : 1);
    }
    if (m_TxItemName) {
        m_TxItemName->SetText(item ? item->GetItemName() : std::string());
    }
    // Hidden mode outlasts a refill. It returns before the session's selected item is touched and
    // before the lock state is refreshed.
    if (m_HideButton) {
        HideButton(true);
        return;
    }
    // This is the state a null item keeps: equip visible but disabled, unequip hidden. The block
    // below overrides it when there is an item.
    EnablePart(m_btnEquip, false);
    ShowPart(m_btnEquip, true);
    EnablePart(m_btnUnEquip, false);
    ShowPart(m_btnUnEquip, false);
    if (item && row) {
        NSession* session = NSession::Existing();
        bool worn = NCardTroopInven::IsEquipItem(*item);
        // Without a session the rules of the item stage apply.
        const NSceneStage stage = session ? session->CurrentStage() : NSceneStage::SceneStage_Item;
        bool equipment = row->IsEquipmentItem();
        bool upgradeable = equipment && row->m_ItemGroup != NItemGroup::Charm;
        bool usable = true;
        const bool devil = row->IsDevilCrystal();
        if (stage == NSceneStage::SceneStage_Item) {
            upgradeable = upgradeable || row->IsRuneItem();
            if (devil) {
                // On the item screen a devil crystal is handled as equipment, its skill enhance included.
                equipment = true;
                // From here on the crystal counts as unworn, so the equip button is the one on
                // show, even if a hero has it.
                worn = false;
                upgradeable = row->m_ItemGroup != NItemGroup::Charm;
            }
        } else if (stage == NSceneStage::SceneStage_ItemCombine) {
            // On the combine stage the equip buttons are disabled, and neither enhancing nor
            // awakening is offered.
            upgradeable = false;
            usable = false;
        } else if (stage == NSceneStage::SceneStage_DevilCrystal && devil) {
            equipment = true;
            const auto hero =
                session
                    ? NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()))
                    : nullptr;
            // A crystal can be enhanced here only if the selected hero wears this very one. The
            // match is by guid, so another crystal of the same kind doesn't count.
            upgradeable = hero && hero->GetEquipItemByGuid(item->ItemGuid());
        }
        // Records what is on show, both its kind and the exact instance, in the session's
        // selection.
        if (session) {
            session->m_SelectItemDataIndex = row->m_ItemIndex;
            session->m_SelectItemGuid = item->ItemGuid();
        }
        const bool noEquipButtons =
            row->IsEnhanceMaterial() || row->IsMaterial() || IsBoxLike(row->m_ItemType);
        EnablePart(m_btnEquip, equipment && usable);
        ShowPart(m_btnEquip, !worn && !noEquipButtons);
        EnablePart(m_btnUnEquip, equipment && usable);
        ShowPart(m_btnUnEquip, worn && !noEquipButtons);
        // The two flags are members because HideButton reads them later to restore these buttons.
        // They are reset on each fill so that the previous item's values don't carry over.
        isEbutton = false;
        isMbutton = false;
        if (upgradeable) {
            // For example, a crystal at level 3 can be enhanced and one at 4 cannot. Equipment at
            // level 5 can no longer be enhanced but can still be awakened.
            isEbutton = devil ? item->GetItemEnhance() < kMaxSkillLevel
                              : item->GetItemEnhance() < kMaxItemEnhanceLevel;
            isMbutton = !devil;
        }
        EnablePart(m_btnEnhance, isEbutton);
        EnablePart(m_btnAwaken, isMbutton);
        // Awaken disappears when it does not apply, while enhance stays visible and is only
        // disabled.
        ShowPart(m_btnAwaken, isMbutton);
        // An item that a hero has equipped carries that hero's sequence number, so only one with 0
        // here can be taken apart.
        ShowPart(m_btnDecomposition, row->IsDecompositionItem() && item->m_EquipCardSeq() == 0);
        // The type Material is accepted before the exclusions are tried, so such a row stays
        // makeable even where IsMaterial() holds. Box-like items are ruled out ahead of both.
        const bool makeable =
            !IsBoxLike(row->m_ItemType) && (row->m_ItemType == NItemType::Material ||
                                            !(row->IsEnhanceMaterial() || devil || row->IsRuneItem() ||
                                              row->IsWealthItem() || row->IsMaterial()));
        ShowPart(m_btnCombine, makeable);
        ShowPart(m_btnCollect, row->m_ItemType != NItemType::MaterialEnhance);
        EnablePart(m_btnSell, !worn);
        ShowEquipKind(devil);
        ShowPart(m_DevilDesc, devil);
        if (const auto skill = row->m_SkillData(); skill && skill->m_CoolTime > 0.0f) {
            ShowPart(m_ItemCoolObj, true);
            if (m_TxItemCool) {
                m_TxItemCool->SetText(
                    eng::TextFormat::Format(NUtil::Localize("Time_Value_Second"), skill->m_CoolTime));
            }
        }
    }
    // The lock button may appear or vanish in UpdateItemLock, so the grid is laid out after it.
    UpdateItemLock();
    RelayButtons();
}

// Fills the dialog from a data row alone. There is no level, so a crystal's skill is described at
// level 1. Actions that need an owned item are disabled or hidden below, while making stays open
// for suitable kinds.
void NPanelItemInfoDlgGui::UpdatePanelItemInfoDlg(std::shared_ptr<const NItemData> itemData) {
    const NItemData* row = itemData.get();
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        slot->SetItem_Data(itemData);
        slot->ShowPeriodTime(false);
        if (m_TxItemSell) {
            m_TxItemSell->SetText(NUtil::GetMoneyString(std::to_string(slot->GetItemPriceValue())));
        }
        InitPeriod();
        WriteDescription(row, 1);
    }
    if (m_TxItemName) {
        m_TxItemName->SetText(row ? row->GetItemNameNS() : std::string());
    }
    if (m_HideButton) {
        HideButton(true);
        return;
    }
    if (row) {
        if (NSession* session = NSession::Existing()) {
            session->m_SelectItemDataIndex = row->m_ItemIndex;
        }
        for (const auto* button : {&m_btnEnhance, &m_btnEquip, &m_btnSell, &m_btnDecomposition}) {
            EnablePart(*button, false);
        }
        ShowPart(m_btnAwaken, false);
        ShowPart(m_btnUnEquip, false);
        const NSession* session = NSession::Existing();
        // On the make stage the combine button is hidden, since it would lead to the screen
        // already showing.
        const bool making = session && session->CurrentStage() == NSceneStage::SceneStage_ItemMake;
        ShowPart(m_btnCombine,
                 !(row->IsDevilCrystal() || row->IsRuneItem() || row->IsWealthItem() || making));
        // The equip button stays on show (disabled) and so still needs its words; a bare row has no lock.
        ShowEquipKind(row->IsDevilCrystal());
    }
    UpdateItemLock();
    RelayButtons();
}

// Sets up the countdown for the current item. With 3600 seconds left, the timer shows, the frame
// is hidden and m_bPeriod lets updates run. At 0 it is the reverse, so the frame stands for an
// expired item. An item without a period shows neither.
void NPanelItemInfoDlgGui::InitPeriod() {
    m_bPeriod = false;
    if (m_ItemInst && m_ItemInst->GetPeriodCheck()) {
        m_PeriodTime = m_ItemInst->GetPeriodSpareTimeSeconds();
        m_bPeriod = m_PeriodTime > 0.0;
        ShowPart(m_objPeriodTime, m_bPeriod);
        SetPeriodBox(!m_bPeriod);
    } else {
        ShowPart(m_objPeriodTime, false);
        SetPeriodBox(false);
    }
}

void NPanelItemInfoDlgGui::UpdateUseBtn() {
    // No instance counts as type None, which hides the use button.
    const NItemType type = m_ItemInst ? m_ItemInst->GetItemType() : NItemType::None;
    ShowPart(m_objItemBoxUse, type == NItemType::InvenBox || type == NItemType::FormationBox ||
                                  type == NItemType::AccountExpItem || type == NItemType::BuffItem);
}

void NPanelItemInfoDlgGui::UpdatePriodTime() {
    if (!m_bPeriod || !m_ItemInst) {
        return;
    }
    const double seconds = m_ItemInst->GetPeriodSpareTimeSeconds();
    // The label is rebuilt only when the remaining time has changed since the last pass.
    if (seconds == m_PeriodTime) {
        return;
    }
    // Time past the end is stored as 0, so -2 seconds becomes 0.
    m_PeriodTime = seconds > 0.0 ? seconds : 0.0;
    const std::string text = NUpdateItemInfo::PeriodText(m_ItemInst->GetPeriodSpareTimeSpan());
    // An empty text marks the end of the period. The frame comes up and m_bPeriod is cleared, so
    // later calls stop at the first test. The label is still written once more below.
    if (text.empty()) {
        SetPeriodBox(true);
        m_bPeriod = false;
    }
    if (m_lbPeriodTime) {
        m_lbPeriodTime->SetText(PeriodTimerText(*m_ItemInst));
    }
}

void NPanelItemInfoDlgGui::UpdateItemLock() {
    // The inventory's copy, found by sequence number, decides the lock state, since the dialog may
    // be holding a different object for the same item. Its state is copied into the dialog's
    // instance before the slot redraws.
    std::shared_ptr<NItemInstance> held;
    if (m_ItemInst) {
        held = NItemInven::Instance().FindItemInst(m_ItemInst->ItemSeq());
    }
    // A non-null held implies that m_ItemInst is set, so it can be used here without a test of its
    // own.
    if (held && !m_ItemInst->IsMaterial()) {
        ShowPart(m_btnLock, true);
        m_ItemInst->SetIsLock(held->IsLock());
        ShowPart(m_spLock, held->IsLock());
        ShowPart(m_spUnLock, !held->IsLock());
    } else {
        // Worn items are not in the inventory and show no lock button.
        ShowPart(m_btnLock, false);
    }
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        slot->UpdateItemLock();
    }
}

// Hides or shows the buttons and remembers the mode for later fills. After showing them all,
// enhance and awaken are put back according to the flags of the last instance fill.
void NPanelItemInfoDlgGui::HideButton(bool hide) {
    m_HideButton = hide;
    for (const auto* button : {&m_btnCombine, &m_btnEnhance, &m_btnAwaken, &m_btnSell, &m_btnDecomposition,
                               &m_btnEquip, &m_btnUnEquip, &m_btnCollect, &m_btnLock}) {
        ShowPart(*button, !hide);
    }
    if (!hide) {
        ShowPart(m_btnEnhance, isEbutton);
        ShowPart(m_btnAwaken, isMbutton);
    }
    RelayButtons();
}

void NPanelItemInfoDlgGui::SetPeriodBox(bool isShow) {
    ShowPart(m_objPeriodFrame, isShow);
}

void NPanelItemInfoDlgGui::RelayButtons() {
    // Called after visibility changes, so that the grid closes the gaps left by hidden buttons and
    // makes room for new ones.
    if (m_btnGrid) {
        m_btnGrid->Reposition();
    }
}

void NPanelItemInfoDlgGui::OnClick_Sell() {
    if (!m_ItemInst || !m_ItemData) {
        return;
    }
    // Counted items go to a dialog that asks how many. Others are sold whole: below the warning
    // grade at once, from that grade up only after a yes, which runs OnItemSell by name.
    if (m_ItemData->m_ItemUseType != NItemUseType::Count) {
        if (m_ItemData->m_ItemGrade < NConstants::ITEM_WARNING_GRADE) {
            OnItemSell();
        } else {
            NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Message_Item_Are_you_sell_over_grade"), this,
                                          "OnItemSell", nullptr, "");
        }
        return;
    }
    NPanelItemSellCountGui::Open(m_ItemInst);
}

void NPanelItemInfoDlgGui::OnItemSell() {
    // Checked again because the answer to the question can come after the dialog's item has
    // changed.
    if (m_ItemInst && m_ItemData) {
        Try_Sell(m_ItemInst);
    }
}

void NPanelItemInfoDlgGui::OnClick_Decomposition() {
    if (!m_ItemInst || !m_ItemData) {
        return;
    }
    // A locked item is refused before the decomposition dialog opens.
    if (m_ItemInst->IsLock()) {
        Notice("Message_ItemSell_0001");
        return;
    }
    OnItemDecomposition();
}

void NPanelItemInfoDlgGui::OnItemDecomposition() {
    if (m_ItemInst) {
        // The choice dialog takes a list of sequence numbers; here it holds just this item.
        NItemDecompositionChoiseGui::Open({m_ItemInst->ItemSeq()}, false);
    }
}

void NPanelItemInfoDlgGui::OnClick_CombineByData() {
    if (NUpdateItemInfo* slot = mNUpdateItemInfo.Get()) {
        Try_CombineData(slot->Item_Data());
    }
}

void NPanelItemInfoDlgGui::OnClick_ItemMakeInfo() {
    NUpdateItemInfo* slot = mNUpdateItemInfo.Get();
    // The row comes from the slot, not from m_ItemData, so this also works when the dialog was
    // filled from a bare row.
    const std::shared_ptr<const NItemData> row = slot ? slot->Item_Data() : nullptr;
    if (!row) {
        Notice("Message_Item_NoneItemErr");
        return;
    }
    NDataManager* data = NDataManager::sm_Instance.Get();
    const std::shared_ptr<const NItemCombineData> recipe =
        data ? data->GetItemCombineDataByCombinedItemData(row->m_ItemIndex) : nullptr;
    if (!recipe || !recipe->m_Activity) {
        Notice("Message_ItemBook_NoInfo_ItemMake");
        return;
    }
    // The other lists close only once an active recipe is known, so a refusal leaves them on
    // screen.
    CloseDropList();
    NCollectDlg::Close();
    // An info dialog already open is reused; a second is not pushed on top of it.
    NItemCombineInfoDlg* info = NItemCombineInfoDlg::sm_Instance.Get();
    if (!info) {
        NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
        eng::SceneObject* object = manager ? manager->PushDialog(NItemCombineInfoDlg::kPath,
                                                                 GameLoad::CachingType::Mortality_LoadStep)
                                           : nullptr;
        info = object ? object->GetComponent<NItemCombineInfoDlg>() : nullptr;
    }
    if (info) {
        // The recipe is selected and the row set before UpdateGui, which receives only the
        // materials and the type.
        NItemInven::Instance().SelectCombineData(recipe);
        info->ItemData = row;
        info->UpdateGui(recipe->m_ItemCombineMaterialList, row->m_ItemType, true);
    }
    OnClick_Close();
}
void NPanelItemInfoDlgGui::OnClick_ItemGetInfo() {
    CloseDropList();
    const NUpdateItemInfo* slot = mNUpdateItemInfo.Get();
    if (!slot) {
        return;
    }
    NCollectDlg::Close();
    std::string message;
    // On failure the text in message goes into a box and this dialog stays open; it closes only
    // when the collect dialog has opened.
    if (NCollectDlg::OpenColletDlg(slot->Item_Data().get(), message)) {
        Close();
    } else {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), message, nullptr, "");
    }
}

void NPanelItemInfoDlgGui::OnClick_OpenForum() {
    const NUpdateItemInfo* slot = mNUpdateItemInfo.Get();
    // The instance's row is preferred. The slot's row serves when the dialog was filled without an
    // instance, and null is passed when there is neither.
    Try_OpenForum_Data(m_ItemData ? m_ItemData : slot ? slot->Item_Data() : nullptr);
}
