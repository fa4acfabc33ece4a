/*
 * Answers clicks on an item slot according to the screen the session is on. OnClick_ItemDetail is
 * the hub: it sorts out mail and equipment screens first, then branches by stage to open an info
 * dialog, choose the item as material, or mark it for sale or decomposition. Such choices live in
 * the slot's selected flag and in the open panel's list, and the flag is taken back when a panel
 * refuses. Where a yes is needed the click ends with a question, and a named operation finishes
 * the work later. Screens are reached through static instances that may be null.
 */
#include "client/app/NDeckStages.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NSceneStage.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NItemData.h"
#include "client/gui/NMessageBoxSlots.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NYNMessageBox.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"
#include "client/heroes/NForumWebpage.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/NSceneHeroRootGui.h"
#include "client/heroes/detail/NRecommandItemDlg.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/heroes/grade/NSceneHeroSpecialComposeGui.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/heroes/growth/NSceneCardPotentialRootGui.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/books/NSceneItemBookRootGui.h"
#include "client/items/crafting/NItemCombineManager.h"
#include "client/items/crafting/NItemCombineUseMaterialGui.h"
#include "client/items/crafting/NSceneDevilCrystalEnhanceRootGui.h"
#include "client/items/crafting/NSceneItemEnhanceRootGui.h"
#include "client/items/crafting/catalogue/NSceneItemMakeRootGui.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NSimpleItemInfoDlgInBooks.h"
#include "client/items/screens/NHeroItemManager.h"
#include "client/items/screens/NItemDecompositionGui.h"
#include "client/items/screens/NItemEquipGui.h"
#include "client/items/screens/NItemSellInfoGui.h"
#include "client/items/screens/NPanelItemViewGui.h"
#include "client/items/screens/NRuneManager.h"
#include "client/items/screens/NSceneRuneRootGui.h"
#include "client/items/trade/NItemTradeManager.h"
#include "client/items/trade/NSceneItemTradeRootGui.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "client/model/shop/NShopPackageInven.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/net/session/NSession.h"
#include "client/shop/screens/NShopManager.h"
#include "client/social/post/NPostItemChoiceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <memory>
#include <vector>

namespace {

constexpr int kRingLockLevel = 25;
constexpr int kNecklaceLockLevel = 30;

// These stages are handled before the stage switch in OnClick_ItemDetail, so a case for one of
// them there would not be reached.
bool IsEquipmentStage(NSceneStage stage) {
    return stage == NSceneStage::SceneStage_Hero || stage == NSceneStage::SceneStage_DevilCrystal ||
           IsModeDeckStage(stage);
}

// The deck stages whose empty equipment slots open the item grid filtered to their type.
bool IsEquipFilterStage(NSceneStage stage) {
    return stage == NSceneStage::SceneStage_Detail ||
           (IsEquipmentStage(stage) && stage != NSceneStage::SceneStage_DevilCrystal);
}

// The grid shows that filter unless it already does.
void OpenGridFilter(int filter) {
    // Needs an open grid and otherwise does nothing. Numbers outside 1 to 6 mean no filter: 4
    // becomes filter type 4, while 0 or 7 becomes All.
    NPanelItemInvenGui* grid = NPanelItemInvenGui::sm_Instance.Get();
    if (!grid) {
        return;
    }
    // The equipment filter types share the item types' numbers (Weapon 1 to Necklace 6).
    const auto type =
        filter >= 1 && filter <= 6 ? static_cast<GameSort::FilterType>(filter) : GameSort::FilterType::All;
    if (type != grid->SelectFilterType()) {
        grid->OpenItemInven(type);
    }
}

// The dialog pushed on that manager (the current one unless told), or null.
template <class T>
T* Push(std::string_view path, NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
    // The default manager is looked up anew at each call. Null comes back for a missing manager, a
    // failed push or a dialog without a T, so callers test the result before filling it.
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void Notice(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

// A yes/no box whose yes runs one of the slot's named operations.
void Ask(std::string_view key, NUpdateItemInfo* slot, std::string_view operation) {
    // The operation travels as a name, so renaming one of these methods means changing the string
    // too; a no runs nothing.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize(key), NMessageBoxSlots::MakeRecord(slot, operation),
                                          std::nullopt);
}

// The unlock question: yes unlocks the slot's item on the server.
void AskUnlock(NUpdateItemInfo& slot) {
    Ask("ItemUnlock_Ask", &slot, "Try_ItemLockOrUnLock");
}

void Toggle(NUpdateItemInfo& slot) {
    slot.SetSelected(!slot.Selected());
}

// A special-compose material: the picker registers or drops the slot's item, the compose button follows.
// False when the click ends there, without the touch report.
bool ClickSpecialComposeMaterial(NUpdateItemInfo& slot) {
    const std::shared_ptr<NItemInstance>& item = slot.Item_Inst();
    // PeriodCheckDlg opens its own popup for a time-limited item, so the click stops without a
    // further message.
    if (item && slot.PeriodCheckDlg()) {
        return false;
    }
    NSpecialComposeUseMaterialGui* picker = NSpecialComposeUseMaterialGui::sm_Instance.Get();
    if (!picker) {
        return true;
    }
    if (item && item->IsLock() && !picker->MaterialCheck(&slot)) {
        return false;
    }
    // The flag flips before the picker is told, because the branches below read the new state: a
    // slot just switched off is removed, one just switched on is registered.
    Toggle(slot);
    slot.PlaySelectSound();
    NSceneHeroSpecialComposeGui* root = NSceneHeroSpecialComposeGui::sm_Instance.Get();
    if (!slot.Selected()) {
        picker->RemoveInfo(&slot);
    } else if (!picker->SetRegistInfo(&slot)) {
        // The picker did not register the material, so it is left to handle the change of choice;
        // the compose button is not updated on this way out.
        picker->ChangeSelectMaterial(&slot);
        return true;
    }
    if (root) {
        root->UpdateComposeBtn();
    }
    return true;
}

// A potential material: the item joins or leaves the session's chosen items, within the step's maximum.
// False when the click ends there, without the touch report.
bool ClickPotentialMaterial(NUpdateItemInfo& slot, NSession& session) {
    // A copy of the pointer, so the item stays alive through the calls below even if the slot is
    // refilled.
    const std::shared_ptr<NItemInstance> item = slot.Item_Inst();
    if (!item) {
        return true;
    }
    if (item->GetPeriodCheck()) {
        Notice("Label_TimeLimit_Item_Select_Err");
        return false;
    }
    if (item->IsLock()) {
        AskUnlock(slot);
        return false;
    }
    if (!item->m_EquipCardGuid().empty()) {
        return false;
    }
    Toggle(slot);
    std::vector<std::shared_ptr<NItemInstance>>& chosen = session.m_SelectItemInstList;
    // Matched by guid, so another instance of the same item still counts as chosen; empty entries
    // in the list are passed over.
    const auto found = std::find_if(chosen.begin(), chosen.end(), [&item](const auto& held) {
        return held && held->ItemGuid() == item->ItemGuid();
    });
    NSceneCardPotentialRootGui* root = NSceneCardPotentialRootGui::sm_Instance.Get();
    if (found == chosen.end() && slot.Selected()) {
        // Adding needs the potential screen and its leave to take one more. On refusal the flag
        // set by Toggle is taken back, and the chosen list has not been touched yet.
        if (!root || !root->m_PotentialPosiible || !root->PossibleAddMat()) {
            NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellSelectErr_Name"),
                                          NUtil::Localize("Message_Hero_SellSelectErr"), nullptr, "");
            slot.SetSelected(false);
            slot.PlaySelectSound();
            return false;
        }
        // The session's list and the screen's materials change together, here and in the removal
        // below.
        chosen.push_back(item);
        root->AddMat(item);
    } else {
        if (found != chosen.end()) {
            chosen.erase(found);
        }
        if (root) {
            root->RemoveMat(item);
        }
    }
    if (root) {
        root->UpdateHerPotentialGui();
        root->UpdateCount();
    }
    slot.PlaySelectSound();
    return true;
}

}  // namespace

// Ways out by return skip the touch report unless they call it themselves; a break in the switch
// leads to it. A new case has to choose between the two.
void NUpdateItemInfo::OnClick_ItemDetail() {
    if (!m_ItemInst && !m_ItemData) {
        return;
    }
    if (NItemEquipGui* list = NItemEquipGui::sm_Instance.Get()) {
        list->OnClick_Close();
    }
    if (m_IsPostCheck) {
        // The mail item choice takes every click, whatever the stage.
        if (NPostItemChoiceGui* choice = NPostItemChoiceGui::sm_Instance.Get()) {
            choice->SetSelectItem(this);
        }
        return;
    }
    NSession* session = NSession::Existing();
    if (!session) {
        TouchReport();
        return;
    }
    const NSceneStage stage = session->CurrentStage();
    // A dialog fill owned by this slot; it stops with the slot.
    const auto fillWithItem = [this](NPanelItemInfoDlgGui* dialog) {
        if (dialog && m_ItemInst) {
            StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
        }
    };
    const auto fillWithEither = [this](NPanelItemInfoDlgGui* dialog) {
        if (!dialog) {
            return;
        }
        // One of the two is set, as the first test of the method returned otherwise, so the else
        // branch has a row.
        if (m_ItemInst) {
            StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
        } else {
            StartTask(dialog->UpdateItemDataCo(m_ItemData));
        }
    };
    // While the recommendation dialog is open a click shows the item's book page.
    const auto bookView = [this] {
        const std::shared_ptr<const NItemData> row = m_ItemData   ? m_ItemData
                                                     : m_ItemInst ? m_ItemInst->ItemData()
                                                                  : nullptr;
        if (!NPanelItemInfoBaseGui::sm_Instance && row) {
            if (auto* dialog = Push<NSimpleItemInfoDlgInBooks>(NSimpleItemInfoDlgInBooks::kPath)) {
                StartTask(dialog->UpdateItemDataCo(row));
            }
        }
    };
    if (IsEquipmentStage(stage)) {
        if (NRecommandItemDlg::sm_Instance) {
            bookView();
            return;
        }
        // Comparing applies to an item nobody wears while the selected hero has one of the same
        // type on; anything else gets the plain dialog.
        const bool compare =
            m_ItemInst && m_ItemInst->m_EquipCardGuid().empty() &&
            NItemInven::FindItemByEquipType(session->SelectCardGuid(), m_ItemInst->GetItemType());
        if (compare) {
            NPanelItemInfoComparisonDlgGui::Open(m_ItemInst, NManagerBase::sm_BaseInstance.Get());
        } else {
            // The previous info dialog is closed before the next is pushed, so repeated clicks do
            // not stack dialogs.
            if (NPanelItemInfoBaseGui* open = NPanelItemInfoBaseGui::sm_Instance.Get()) {
                open->OnNotify_Close();
            }
            // No dialog without a manager; the touch is still reported.
            if (auto* dialog = Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath);
                dialog && m_ItemInst) {
                // Run by the dialog, not by the slot as in the other cases, so the fill goes on if
                // the slot goes away.
                dialog->StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
            }
        }
        TouchReport();
        return;
    }
    switch (stage) {
        case NSceneStage::SceneStage_Detail:
            // While editing the guild castle or watching a guild, items here are closed to clicks,
            // before any dialog is considered.
            if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
                session->SessionAction() == NSessionAction::SessionAction_GuildWatch) {
                Notice("Message_GuildTroop_0002");
                return;
            }
            if (NRecommandItemDlg::sm_Instance) {
                bookView();
            } else if (m_ItemInst) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            } else if (NSceneDetailRootGui* detail = NSceneDetailRootGui::sm_Instance.Get()) {
                // An empty equipment slot of the hero detail turns the screen to its item view.
                detail->OnToggle_DetailMode();
            }
            break;
        case NSceneStage::SceneStage_HeroItem:
            // Pushed on the hero item manager instead of the current base manager; without one no
            // dialog opens.
            if (NHeroItemManager* heroItems = NHeroItemManager::sm_Instance.Get()) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath, heroItems));
            }
            break;
        case NSceneStage::SceneStage_VisitHero:
        case NSceneStage::SceneStage_HeroDetail:
            fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kFriendPath));
            break;
        case NSceneStage::SceneStage_Game:
        case NSceneStage::SceneStage_GameView:
            // Slots in these stages may hold a row and no item, so either one fills the dialog.
            fillWithEither(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath));
            break;
        case NSceneStage::SceneStage_ItemCombine:
            if (NItemCombineManager* crafting = NItemCombineManager::sm_Instance.Get()) {
                fillWithEither(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath, crafting));
            }
            break;
        case NSceneStage::SceneStage_ItemEnhance:
            EnhanceMaterialClick();
            break;
        case NSceneStage::SceneStage_ItemMake:
            // The older make screen's catalogue: a tapped row becomes the chosen item.
            if (NSceneItemMakeRootGui* catalogue = NSceneItemMakeRootGui::sm_Instance.Get()) {
                catalogue->SetCombineItemInfo(this);
            }
            break;
        case NSceneStage::SceneStage_DevilCrystalEnhance:
            // A crystal of the grid is offered as the material; the screen redraws either way.
            if (NSceneDevilCrystalEnhanceRootGui* devil =
                    NSceneDevilCrystalEnhanceRootGui::sm_Instance.Get()) {
                devil->SetMat(this);
                devil->UpdateGui();
            }
            break;
        case NSceneStage::SceneStage_ItemBook:
            if (NSceneItemBookRootGui* book = NSceneItemBookRootGui::sm_Instance.Get()) {
                book->UpdateItemSelect(this);
            }
            break;
        case NSceneStage::SceneStage_Shop:
            if (NShopManager* shop = NShopManager::sm_Instance.Get()) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath, shop));
            }
            break;
        case NSceneStage::SceneStage_Guild:
            // False means the storage took or refused the click, which then goes unreported.
            if (!OnClick_GuildStorage()) {
                return;
            }
            break;
        case NSceneStage::SceneStage_BooksDetail:
            if (NRecommandItemDlg::sm_Instance) {
                bookView();
            }
            break;
        case NSceneStage::SceneStage_SpecialCompose:
            if (!ClickSpecialComposeMaterial(*this)) {
                return;
            }
            break;
        case NSceneStage::SceneStage_HeroPotential:
            if (!ClickPotentialMaterial(*this, *session)) {
                return;
            }
            break;
        case NSceneStage::SceneStage_Item:
            // An open sale or decomposition panel turns the click into a selection. Otherwise
            // details open, unless an info dialog is already up.
            if (NItemSellInfoGui::sm_Instance || NItemDecompositionGui::sm_Instance) {
                OnClick_ItemSelection();
            } else if (!NPanelItemInfoBaseGui::sm_Instance) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
                if (NPanelItemViewGui* view = NPanelItemViewGui::sm_Instance.Get()) {
                    view->ClearPanelEquipSelectGuiList();
                }
            }
            break;
        case NSceneStage::SceneStage_ItemTrade:
            // A time-limited item is refused before the trade screen is looked up; others are
            // taken on the own-items page and ignored on the rest.
            if (m_ItemInst && m_ItemInst->GetPeriodCheck()) {
                Notice("Message_ItemTrade_0011");
            } else if (NSceneItemTradeRootGui* trade = NSceneItemTradeRootGui::sm_Instance.Get();
                       trade && NItemTradeManager::sm_Instance &&
                       trade->GetTabPage() == NSceneItemTradeRootGui::kMyItemPage) {
                trade->SetSelectMyItemTradeInfo(this);
            }
            break;
        case NSceneStage::SceneStage_Rune:
            OnClick_RuneMaterial();
            break;
        default:
            break;
    }
    TouchReport();
}

// Marks or unmarks the item for the sale or decomposition panel. One of them must be open: the
// unmarking branch takes decomposition as present when sale is null.
void NUpdateItemInfo::OnClick_ItemSelection() {
    NItemSellInfoGui* sale = NItemSellInfoGui::sm_Instance.Get();
    NItemDecompositionGui* decomposition = NItemDecompositionGui::sm_Instance.Get();
    if (!m_ItemInst) {
        return;
    }
    // Lock, then equipment, then the current mark: the first two block even the removal of a
    // marked item.
    if (m_ItemInst->IsLock()) {
        AskUnlock();
        return;
    }
    if (!m_ItemInst->m_EquipCardGuid().empty()) {
        Notice(sale ? "Message_Cant_SellEquipItem" : "Message_Cant_SellDecompositionItem");
        return;
    }
    if (m_Selected) {
        if (sale) {
            sale->RemoveSellItemInfo(this);
        } else {
            decomposition->RemoveDecompositionItemInfo(this);
        }
        SetSelected(false);
        PlaySelectSound();
        return;
    }
    // An item enhanced to 1 or more needs a yes, and RegistItem then does the adding; the slot
    // stays unmarked until that answer. An item at 0 is added at once.
    if (m_ItemInst->GetItemEnhance() >= 1) {
        Ask(decomposition ? "Message_Item_Enhance_Decomposition" : "Message_Item_Enhance_Sell", this,
            "RegistItem");
        return;
    }
    // Each open panel must take the item; a refusal by either leaves the slot unselected.
    if (sale && !sale->AddSellItemInfo(this, false)) {
        return;
    }
    if (decomposition && !decomposition->AddDecompositionItemInfo(this, false)) {
        // The sale had already accepted the item, so it is taken out again to keep both panels and
        // the slot in agreement.
        if (sale) {
            sale->RemoveSellItemInfo(m_ItemInst->ItemSeq());
        }
        return;
    }
    SetSelected(true);
    PlaySelectSound();
}

// Runs on the yes to the enhancement question, so the panels are looked up again: one may have
// closed in the meantime.
void NUpdateItemInfo::RegistItem() {
    if (NItemSellInfoGui* sale = NItemSellInfoGui::sm_Instance.Get()) {
        sale->AddSellItemInfo(this, false);
    }
    if (NItemDecompositionGui* decomposition = NItemDecompositionGui::sm_Instance.Get()) {
        decomposition->AddDecompositionItemInfo(this, false);
    }
    SetSelected(true);
}

void NUpdateItemInfo::OnClick_RuneMaterial() {
    NRuneManager* runes = NRuneManager::sm_Instance.Get();
    if (!runes || !m_ItemInst) {
        return;
    }
    // A second click takes the material back whichever toggle is active, and ends before the
    // toggle is read.
    if (runes->ExistMatItem(m_ItemInst)) {
        runes->RemoveMatItem(m_ItemInst);
        return;
    }
    NSceneRuneRootGui* root = NSceneRuneRootGui::sm_Instance.Get();
    if (!root) {
        return;
    }
    // Toggle 0 shows the item's details, 1 collects several materials, 2 holds a single one.
    switch (root->GetSelectToggle()) {
        case 0:
            if (auto* dialog = Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath)) {
                StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
            }
            break;
        case 1:
            // Five is the most: with 4 held the fifth can still go in, with 5 the click is
            // refused.
            if (runes->GetMaterialItemCount() > 4) {
                Notice("Message_Common_NoMoreSelected");
            } else if (!m_ItemInst->ItemData() || m_ItemInst->GetItemGrade() > 5) {
                Notice("5성이하만선택가능");
            } else if (runes->IsAddAble(m_ItemInst)) {
                runes->AddMatItem(m_ItemInst);
            } else {
                Notice("같은등급만선택가능");
            }
            break;
        case 2:
            // A held material is cleared, not replaced. With A held, a click on B empties the list
            // and a second click on B adds it.
            if (runes->GetMaterialItemCount() > 0) {
                runes->ClearMatItem();
            } else {
                runes->AddMatItem(m_ItemInst);
            }
            break;
        default:
            break;
    }
    TouchReport();
}

void NUpdateItemInfo::TouchReport() {
    // Either pointer may be null, as a slot can hold just an item or just a row.
    NShopPackageInven::Instance().Show_CRM_Touch_Item(m_ItemInst.get(), m_ItemData.get());
}

// False means the click belonged to the storage and is finished; true lets OnClick_ItemDetail
// report the touch.
bool NUpdateItemInfo::OnClick_GuildStorage() {
    NGuildStorageDlg* storage = NGuildStorageDlg::sm_Instance.Get();
    const NGuildStorageDlg::NGuildStorageMode mode =
        storage ? storage->GetMode() : NGuildStorageDlg::NGuildStorageMode::None;
    bool storageClick = false;
    if (NPanelGuildStorageInvenGui::sm_Instance && storage && m_ItemInst) {
        // Whether the user's own inventory holds the item decides if the click fits the mode: Out
        // needs an item that is not held, In needs one that is.
        const bool held = NItemInven::Instance().FindItemInst(m_ItemInst->ItemGuid()) != nullptr;
        storageClick = (mode == NGuildStorageDlg::NGuildStorageMode::Out && !held) ||
                       (mode == NGuildStorageDlg::NGuildStorageMode::In && held);
    }
    if (storageClick) {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // Space is checked for putting in alone, and for this particular item; 0 or less stops
        // before any dialog opens.
        if (guilds && mode == NGuildStorageDlg::NGuildStorageMode::In &&
            guilds->GetStorageSpace(m_ItemInst.get()) <= 0) {
            NOkMessageBox::OpenNotice("ERROR_GUILD_INVEN_MAX");
            return false;
        }
        // An open storage dialog is reused and refilled; a new one is pushed only when there is
        // none.
        NPanelGuildStorageItemInfoDlg* dialog = NPanelGuildStorageItemInfoDlg::sm_NPanelGuildStorageItemInfoDlg.Get();
        if (!dialog) {
            dialog = Push<NPanelGuildStorageItemInfoDlg>(NPanelGuildStorageItemInfoDlg::kPath);
        }
        if (dialog) {
            dialog->UpdatePanelItemInfoDlg(m_ItemInst);
        }
        return false;
    }
    if (!NPanelItemInfoBaseGui::sm_Instance && NManagerBase::sm_BaseInstance) {
        if (auto* dialog = Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath);
            dialog && m_ItemData) {
            StartTask(dialog->UpdateItemDataCo(m_ItemData));
        }
    }
    return true;
}

void NUpdateItemInfo::OnClick_OpenForum() {
    if (m_ItemData) {
        NForumWebpage::OpenForum(NForumWebpage::ForumType::Forum_Item, m_ItemData->m_ItemIndex);
    }
}

// The leading colons reach the free function above; a plain AskUnlock would find this method first
// and not compile with an argument.
void NUpdateItemInfo::AskUnlock() {
    ::AskUnlock(*this);
}

namespace {

// While m_EnhanceProcess is set the refusal stays silent.
void RefusedMaterial(const NSceneItemEnhanceRootGui& root) {
    if (!root.m_EnhanceProcess) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellSelectErr_Name"),
                                      NUtil::Localize("Message_Hero_SellSelectErr"), nullptr, "");
    }
}

}  // namespace

// An item passes the period, lock and equipment tests before the slot changes, so a blocked click
// leaves flag and list as they were.
void NUpdateItemInfo::EnhanceMaterialClick() {
    NSceneItemEnhanceRootGui* root = NSceneItemEnhanceRootGui::sm_Instance.Get();
    if (!root) {
        return;
    }
    if (m_ItemInst) {
        if (m_ItemInst->GetPeriodCheck()) {
            Notice("Label_TimeLimit_Item_Select_Err");
            return;
        }
        if (m_ItemInst->IsLock()) {
            AskUnlock();
            return;
        }
        if (!m_ItemInst->m_EquipCardGuid().empty()) {
            Notice("Message_Cant_SellEquipItem");
            return;
        }
        // Asked only when an enhanced item is being added. The flag has not flipped yet;
        // SetEnhanceRegistItem flips it on the yes.
        if (!root->IsContainItem(this) && !m_Selected && m_ItemInst->GetItemEnhance() >= 1) {
            NYNMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                          NUtil::Localize("Label_Item_EnhanceItem_Use"), this,
                                          "SetEnhanceRegistItem", nullptr, "");
            return;
        }
    }
    SetSelected(!m_Selected);
    PlaySelectSound();
    // Removal covers a slot just switched off and an item the screen already contains.
    if (!m_Selected || root->IsContainItem(this)) {
        root->RemoveItemInfo(this);
        return;
    }
    // A refused material is switched back, so the slot does not look chosen while missing from the
    // list.
    if (!root->AddItemInfo(this)) {
        RefusedMaterial(*root);
        SetSelected(false);
        PlaySelectSound();
    }
}

// Repeats the add or remove of EnhanceMaterialClick without the tests, which the click that asked
// has already passed.
void NUpdateItemInfo::SetEnhanceRegistItem() {
    NSceneItemEnhanceRootGui* root = NSceneItemEnhanceRootGui::sm_Instance.Get();
    SetSelected(!m_Selected);
    if (!root) {
        return;
    }
    if (root->IsContainItem(this)) {
        root->RemoveItemInfo(this);
    } else if (!root->AddItemInfo(this)) {
        SetSelected(false);
        RefusedMaterial(*root);
    }
}

void NUpdateItemInfo::OnClick_CombineChange() {
    if (NItemCombineUseMaterialGui* picker = NItemCombineUseMaterialGui::sm_Instance.Get();
        picker && m_ItemInst) {
        picker->CheckMatIteminfo(this);
    }
}

// A filled slot behaves like a plain click and ignores the filter; an empty one opens the grid for
// its type in the stages that allow it.
void NUpdateItemInfo::OnClick_ItemDetail_Filter(int filter) {
    if (m_ItemInst || m_ItemData) {
        OnClick_ItemDetail();
        return;
    }
    const NSession* session = NSession::Existing();
    if (!session || !IsEquipFilterStage(session->CurrentStage())) {
        return;
    }
    // The detail screen turns to its item view before the filter is set, as OpenGridFilter does
    // nothing without a grid.
    if (NSceneDetailRootGui* detail = NSceneDetailRootGui::sm_Instance.Get()) {
        detail->OnToggle_DetailMode();
    }
    OpenGridFilter(filter);
}

void NUpdateItemInfo::OpenItemInven(NItemType type) {
    // CheckOpenInven keeps the view from being toggled and opened again when the inventory is
    // already up.
    if (NSceneHeroRootGui* hero = NSceneHeroRootGui::sm_Instance.Get(); hero && !hero->CheckOpenInven()) {
        if (NSceneDetailRootGui* detail = NSceneDetailRootGui::sm_Instance.Get()) {
            detail->OnToggle_DetailMode();
        }
        hero->OpenItemInven();
    }
    const int value = static_cast<int>(type);
    // Types outside Weapon to Necklace become 0, which OpenGridFilter reads as All.
    OpenGridFilter(
        value >= static_cast<int>(NItemType::Weapon) && value <= static_cast<int>(NItemType::Necklace) ? value
                                                                                                       : 0);
}

void NUpdateItemInfo::OnClick_ItemDetailByItemData() {
    if (!m_ItemData) {
        return;
    }
    const auto type = static_cast<int>(m_ItemData->m_ItemType);
    // The range test rests on the order of the NItemType values: Crystal through Seal, both ends
    // included, open no dialog.
    if (type >= static_cast<int>(NItemType::Crystal) && type <= static_cast<int>(NItemType::Seal)) {
        return;
    }
    // Beside the adventure drop list or the crystal dungeon start, the row shows in the simple dialog.
    if (NAdventureDropItemDlgGui::sm_Instance || NStartCrystalDungeonDlg::sm_Instance) {
        if (auto* dialog = Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath)) {
            StartTask(dialog->UpdateItemDataCo(m_ItemData));
        }
    } else if (auto* dialog = Push<NSimpleItemInfoDlgInBooks>(NSimpleItemInfoDlgInBooks::kPath)) {
        StartTask(dialog->UpdateItemDataCo(m_ItemData));
    }
}

// Rings and necklaces first get a notice naming their level; UpdateItemLock then runs whatever the
// type.
void NUpdateItemInfo::OnClick_ItemLock() {
    if (m_EquipType == NItemType::Necklace) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Message_EquLock_32"), kNecklaceLockLevel), nullptr, "");
    } else if (m_EquipType == NItemType::Ring) {
        NOkMessageBox::OpenMessageBox(
            NUtil::Localize("Label_Common_Notify"),
            eng::TextFormat::Format(NUtil::Localize("Message_EquLock_30"), kRingLockLevel), nullptr, "");
    }
    UpdateItemLock();
}

void NUpdateItemInfo::Try_ItemLockOrUnLock() {
    NSession* session = NSession::Existing();
    // Equipped items are left alone. The request carries the opposite of the current state: a
    // locked item sends false, an unlocked one true.
    if (m_ItemInst && m_ItemInst->m_EquipCardGuid().empty() && session) {
        StartTask(session->Process_ItemLockOrUnLock(m_ItemInst->ItemGuid(), !m_ItemInst->IsLock()));
    }
}

// True means the item is time-limited and the caller should stop, even if the popup could not be
// pushed.
bool NUpdateItemInfo::PeriodCheckDlg() {
    if (!m_ItemInst || !m_ItemInst->GetPeriodCheck()) {
        return false;
    }
    if (auto* popup = Push<NPeriodCardUnLockPopup>(NPeriodCardUnLockPopup::kPath)) {
        StartTask(popup->Load_Gui(m_ItemInst, NUtil::Localize("Label_TimeLimit_Guide_2")));
    }
    return true;
}
