#include "client/app/NManagerBase.h"
#include "client/app/NSceneStage.h"
#include "client/app/NUtil.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NPeriodCardUnLockPopup.h"
#include "client/heroes/detail/NSceneDetailRootGui.h"
#include "client/items/NItemInstance.h"
#include "client/items/NItemInven.h"
#include "client/items/NUpdateItemInfo.h"
#include "client/items/books/NSceneItemBookRootGui.h"
#include "client/items/dialogs/NPanelItemInfoComparisonDlgGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/dialogs/NSimpleItemInfoDlgInBooks.h"
#include "client/net/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr int kRingLockLevel = 25;
constexpr int kNecklaceLockLevel = 30;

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

template <class T>
T* Push(std::string_view path) {
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* object =
        manager ? manager->PushDialog(path, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    return object ? object->GetComponent<T>() : nullptr;
}

void Notice(std::string_view key) {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize(key), nullptr, "");
}

}  // namespace

void NUpdateItemInfo::OnClick_ItemDetail() {
    if (!m_ItemInst && !m_ItemData) {
        return;
    }
    if (m_IsPostCheck) {
        // The mail item choice takes every click; it is not part of this client yet.
        return;
    }
    NSession* session = NSession::Existing();
    if (!session) {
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
        if (m_ItemInst) {
            StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
        } else {
            StartTask(dialog->UpdateItemDataCo(m_ItemData));
        }
    };
    if (IsEquipmentStage(stage)) {
        const bool compare =
            m_ItemInst && m_ItemInst->m_EquipCardGuid().empty() &&
            NItemInven::FindItemByEquipType(session->SelectCardGuid(), m_ItemInst->GetItemType());
        if (NPanelItemInfoBaseGui* open = NPanelItemInfoBaseGui::sm_Instance.Get()) {
            open->OnNotify_Close();
        }
        if (!NManagerBase::sm_BaseInstance) {
            return;
        }
        if (compare) {
            if (auto* dialog = Push<NPanelItemInfoComparisonDlgGui>(NPanelItemInfoComparisonDlgGui::kPath)) {
                dialog->UpdateGui(m_ItemInst);
            }
        } else if (auto* dialog = Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath);
                   dialog && m_ItemInst) {
            dialog->StartTask(dialog->UpdatePanelItemInfoDlgCo(m_ItemInst));
        }
        return;
    }
    switch (stage) {
        case NSceneStage::SceneStage_Detail:
            if (session->SessionAction() == NSessionAction::SessionAction_GuildCastleEdit ||
                session->SessionAction() == NSessionAction::SessionAction_GuildWatch) {
                Notice("Message_GuildTroop_0002");
                return;
            }
            if (m_ItemInst) {
                fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            } else if (NSceneDetailRootGui* detail = NSceneDetailRootGui::sm_Instance.Get()) {
                // An empty equipment slot of the hero detail turns the screen to its item view.
                detail->OnToggle_DetailMode();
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
            fillWithEither(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath));
            break;
        case NSceneStage::SceneStage_ItemCombine:
            fillWithEither(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kPath));
            break;
        case NSceneStage::SceneStage_ItemBook:
            if (NSceneItemBookRootGui* book = NSceneItemBookRootGui::sm_Instance.Get()) {
                book->UpdateItemSelect(this);
            }
            break;
        case NSceneStage::SceneStage_Shop:
            fillWithItem(Push<NPanelItemInfoDlgGui>(NPanelItemInfoDlgGui::kSimplePath));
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
}

void NUpdateItemInfo::OnClick_ItemDetail_Filter(int /*filter*/) {
    if (m_ItemInst || m_ItemData) {
        OnClick_ItemDetail();
        return;
    }
    const NSession* session = NSession::Existing();
    if (!session) {
        return;
    }
    // An empty equipment slot of a hero or deck screen turns the detail screen to its item view.
    const NSceneStage stage = session->CurrentStage();
    const bool heroStage = stage == NSceneStage::SceneStage_Detail ||
                           (IsEquipmentStage(stage) && stage != NSceneStage::SceneStage_DevilCrystal);
    if (heroStage) {
        if (NSceneDetailRootGui* detail = NSceneDetailRootGui::sm_Instance.Get()) {
            detail->OnToggle_DetailMode();
        }
    }
}

void NUpdateItemInfo::OnClick_ItemDetailByItemData() {
    if (!m_ItemData) {
        return;
    }
    const auto type = static_cast<int>(m_ItemData->m_ItemType);
    if (type >= static_cast<int>(NItemType::Crystal) && type <= static_cast<int>(NItemType::Seal)) {
        return;
    }
    if (auto* dialog = Push<NSimpleItemInfoDlgInBooks>(NSimpleItemInfoDlgInBooks::kPath)) {
        StartTask(dialog->UpdateItemDataCo(m_ItemData));
    }
}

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
    if (m_ItemInst && m_ItemInst->m_EquipCardGuid().empty() && session) {
        StartTask(session->Process_ItemLockOrUnLock(m_ItemInst->ItemGuid(), !m_ItemInst->IsLock()));
    }
}

bool NUpdateItemInfo::PeriodCheckDlg() {
    if (!m_ItemInst || !m_ItemInst->GetPeriodCheck()) {
        return false;
    }
    if (auto* popup = Push<NPeriodCardUnLockPopup>(NPeriodCardUnLockPopup::kPath)) {
        StartTask(popup->Load_Gui(m_ItemInst, NUtil::Localize("Label_TimeLimit_Guide_2")));
    }
    return true;
}
