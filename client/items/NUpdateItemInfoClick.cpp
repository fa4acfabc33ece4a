/*
 * Handles the clicks on an item slot, mainly by choosing which detail dialog to push for the
 * current stage and starting the task that fills it. OnClick_ItemDetail is the centre: the mail
 * choice comes first, then the equipment stages, then a switch over the other stages, with the
 * guild stage handed to OnClick_GuildStorage. Paths that run to the end report the touch through
 * TouchReport, while those that return early with a notice or a storage dialog do not. Dialogs are
 * reached through Push, whose result can be null and is checked before use.
 */
#include "client/app/NManagerBase.h"
#include "client/app/NSceneStage.h"
#include "client/app/NUtil.h"
#include "client/data/NItemData.h"
#include "client/gui/NNotice.h"
#include "client/gui/NOkMessageBox.h"
#include "client/guild/NGuildInven.h"
#include "client/guild/economy/NGuildStorageDlg.h"
#include "client/guild/economy/NPanelGuildStorageInvenGui.h"
#include "client/guild/economy/NPanelGuildStorageItemInfoDlg.h"
#include "client/items/NItemInstance.h"
#include "client/items/NItemInven.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NSimpleItemInfoDlgInBooks.h"
#include "client/modes/adventure/NAdventureDropItemDlgGui.h"
#include "client/modes/adventure/NStartCrystalDungeonDlg.h"
#include "client/net/NSession.h"
#include "client/shop/NShopManager.h"
#include "client/shop/NShopPackageInven.h"
#include "client/social/NForumWebpage.h"
#include "client/social/NPostItemChoiceGui.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kRingLockLevel = 25;
constexpr int kNecklaceLockLevel = 30;
constexpr const char* kPeriodPath = "bundle/gui/period/NPanelPeriodUnLockGui.prefab";

// The stages where a click may open the comparison with the selected card's item;
// OnClick_ItemDetail handles them before its switch, so they need no case there.
bool IsEquipmentStage(NSceneStage stage) {
    switch (stage) {
        case NSceneStage::SceneStage_Hero:
        case NSceneStage::SceneStage_GuildDeck:
        case NSceneStage::SceneStage_SurvivalDeck:
        case NSceneStage::SceneStage_ChallengeDeck:
        case NSceneStage::SceneStage_DevilCrystal:
        case NSceneStage::SceneStage_RaidDeck:
        case NSceneStage::SceneStage_RoadTrialDeck:
        case NSceneStage::SceneStage_InfinityDeck:
        case NSceneStage::SceneStage_ArenaDeck:
            return true;
        default:
            return false;
    }
}

// The dialog pushed on that manager (the current one unless told), or null.
template <class T>
T* Push(std::string_view path, NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
    // The default manager is read anew at each call, because a default argument is evaluated at
    // the call. Null comes back without a manager, when nothing was pushed, or when the pushed
    // object has no T.
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void Notice(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

}  // namespace

// Needs an instance or a row; a slot with neither ignores the click and reports nothing.
void NUpdateItemInfo::OnClick_ItemDetail() {
    if (!m_ItemInst && !m_ItemData) {
        return;
    }
    if (m_IsPostCheck) {
        // The mail item choice takes every click, whatever the stage.
        if (NPostItemChoiceGui* choice = NPostItemChoiceGui::sm_Instance.Get()) {
            choice->SetSelectItem(this);
        }
        return;
    }
    NSession* session = NSession::Existing();
    // Without a session there is no stage to choose a dialog by, so only the touch is reported.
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
    // Prefers the instance. The else branch can rely on the row, because the check at the top let
    // the click through only with one of the two.
    const auto fillWithEither = [this](NPanelItemInfoDlgGui* dialog) {
        if (!dialog) {
            return;
        }
        if (m_ItemInst) {
            StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
        } else {
            StartTask(dialog->UpdateItemDataCo(m_ItemData));
        }
    };
    if (IsEquipmentStage(stage)) {
        // Compares only an item that no card wears, and only when the selected card already has an
        // item of the same type. The instance is tested first, since the later terms read through
        // it.
        const bool compare =
            m_ItemInst && m_ItemInst->m_EquipCardGuid().empty() &&
            NItemInven::FindItemByEquipType(session->SelectCardGuid(), m_ItemInst->GetItemType());
        // An item dialog that is still open is closed before the next one is pushed, so a click on
        // another slot replaces the details instead of stacking them.
        if (NPanelItemInfoBaseGui* open = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            open->OnNotify_Close();
        }
        if (!NManagerBase::sm_BaseInstance) {
            // No dialog without a manager; the touch is still reported.
        } else if (compare) {
            if (auto* dialog = Push<NPanelItemInfoComparisonDlgGui>(NPanelItemInfoComparisonDlgGui::kPath)) {
                dialog->UpdateGui(m_ItemInst);
            }
        } else if (auto* dialog = Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath);
                   dialog && m_ItemInst) {
            // Started on the dialog and not on the slot, so this fill does not depend on the slot
            // staying alive.
            dialog->StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
        }
        TouchReport();
        return;
    }
    switch (stage) {
        case NSceneStage::SceneStage_Detail:
            // While editing the guild castle or watching a guild, the details are refused with a
            // notice, and the return skips the touch report.
            if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
                session->SessionAction() == NSessionAction::SessionAction_GuildWatch) {
                Notice("Message_GuildTroop_0002");
                return;
            }
            // The instance is tested before the call because Push runs as its argument: a slot
            // with only a row opens no dialog here.
            if (m_ItemInst) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            }
            break;
        case NSceneStage::SceneStage_HeroItem:
            fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            break;
        case NSceneStage::SceneStage_VisitHero:
        case NSceneStage::SceneStage_HeroDetail:
            fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kFriendPath));
            break;
        case NSceneStage::SceneStage_Game:
        case NSceneStage::SceneStage_GameView:
            // In a battle a slot may hold just a row, so either one can fill the simple dialog.
            fillWithEither(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath));
            break;
        case NSceneStage::SceneStage_ItemCombine:
            fillWithEither(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            break;
        case NSceneStage::SceneStage_Shop:
            if (NShopManager* shop = NShopManager::sm_Instance.Get()) {
                // Pushed on the shop's own manager instead of the current base one.
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath, shop));
            }
            break;
        case NSceneStage::SceneStage_Guild:
            // False means the storage handled or refused the click, which then goes unreported.
            if (!OnClick_GuildStorage()) {
                return;
            }
            break;
        case NSceneStage::SceneStage_Item:
            // The sale and decomposition panels of the item screen are not part of this client yet, so a
            // click always shows the item.
            if (!NPanelItemInfoBaseGui::sm_Instance) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            }
            break;
        default:
            break;
    }
    TouchReport();
}

// Either pointer may be null, as a slot can hold only an instance or only a row.
void NUpdateItemInfo::TouchReport() {
    NShopPackageInven::Instance().Show_CRM_Touch_Item(m_ItemInst.get(), m_ItemData.get());
}

// Answers whether the caller should still report the touch: false once the click belonged to the
// storage, true when it was treated as an ordinary one.
bool NUpdateItemInfo::OnClick_GuildStorage() {
    NGuildStorageDlg* storage = NGuildStorageDlg::sm_Instance.Get();
    // -1 stands for no storage dialog and matches neither mode below.
    const int mode = storage ? storage->GetMode() : -1;
    bool storageClick = false;
    if (NPanelGuildStorageInvenGui::sm_Instance && storage && m_ItemInst) {
        // Whether the player's own inventory has the item tells the two sides apart. Taking out
        // accepts only items not held there, depositing only held ones; in deposit mode, a click
        // on an item lying in the storage gives held = false and falls through to the ordinary
        // dialog.
        const bool held = NItemInven::Instance().FindItemInst(m_ItemInst->ItemGuid()) != nullptr;
        storageClick = (mode == NGuildStorageDlg::kModeTakeOut && !held) ||
                       (mode == NGuildStorageDlg::kModeDeposit && held);
    }
    if (storageClick) {
        const NGuildInven* guilds = NGuildInven::sm_Instance.Get();
        // Only a deposit needs room: a space of 0 or less ends with the notice. Without a guild
        // inventory object the check is skipped and the dialog opens.
        if (guilds && mode == NGuildStorageDlg::kModeDeposit &&
            guilds->GetStorageSpace(m_ItemInst.get()) <= 0) {
            NNotice::OpenNotice(NUtil::Localize("ERROR_GUILD_INVEN_MAX"));
            return false;
        }
        // A storage item dialog that is already open is reused and refilled; a new one is pushed
        // only when there is none.
        NPanelGuildStorageItemInfoDlg* dialog = NPanelGuildStorageItemInfoDlg::sm_Instance.Get();
        if (!dialog) {
            dialog = Push<NPanelGuildStorageItemInfoDlg>(NPanelGuildStorageItemInfoDlg::kPath);
        }
        if (dialog) {
            dialog->UpdatePanelItemInfoDlg(m_ItemInst);
        }
        return false;
    }
    // An ordinary click shows the row in the simple dialog, unless an item dialog is already open.
    // The answer is true either way.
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

void NUpdateItemInfo::OnClick_ItemDetail_Filter(int /*filter*/) {
    if (m_ItemInst || m_ItemData) {
        OnClick_ItemDetail();
    }
}

// Shows the row alone, even when the slot also holds an instance, and reports no touch.
void NUpdateItemInfo::OnClick_ItemDetailByItemData() {
    if (!m_ItemData) {
        return;
    }
    const auto type = static_cast<int>(m_ItemData->m_ItemType);
    // Compares the enum's numbers, both ends included, so a type inserted between Crystal and Seal
    // would lose its dialog too.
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

// Necklace and ring slots first tell the level that opens them, put into the localized text; for
// other types there is no message. The lock is refreshed in every case.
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

// Asks the session for the opposite of the current lock state: a locked item is sent false, an
// unlocked one true. An item worn by a card is left alone.
void NUpdateItemInfo::Try_ItemLockOrUnLock() {
    NSession* session = NSession::Existing();
    if (m_ItemInst && m_ItemInst->m_EquipCardGuid().empty() && session) {
        StartTask(session->Process_ItemLockOrUnLock(m_ItemInst->ItemGuid(), !m_ItemInst->IsLock()));
    }
}

// True says the item's period check applies, even when no manager was there to push the popup.
bool NUpdateItemInfo::PeriodCheckDlg() {
    if (!m_ItemInst || !m_ItemInst->GetPeriodCheck()) {
        return false;
    }
    // The period unlock popup fills itself from its own screen; pushing it is all the slot does.
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(kPeriodPath, GameLoad::CachingType::Mortality_LoadStep);
    }
    return true;
}
