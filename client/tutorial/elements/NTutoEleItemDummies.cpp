/*
 * Walks the player through two item lessons on records built from table rows instead of owned
 * ones. For the current element index, BeginTutoElement fills the lesson's own widgets, Update
 * lays them over the matching controls of the real screen, and DoNextTutoElement carries out the
 * touch. The accessors build each record when it is first asked for, so elements need no set-up
 * order between them. A record that could not be built stays null and is tried again at the next
 * call.
 */
#include "client/tutorial/elements/NTutoEleItemDummies.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NCardData.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/heroes/detail/NItemInvenGui.h"
#include "client/heroes/growth/NCardPotentialManager.h"
#include "client/items/NPanelItemInvenGui.h"
#include "client/items/dialogs/NPanelItemInfoDlgGui.h"
#include "client/items/screens/NSceneItemRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "client/tutorial/NTutoStepGui.h"
#include "client/tutorial/NTutorialManagerGui.h"
#include "client/tutorial/elements/NTutoEleItemSupport.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiButton.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiWidget.h"

#include <algorithm>
#include <string>
#include <utility>

namespace {

// Compared as the enum with SelectCategory, and cast to int where the root screen takes a number
// (GetCategoryTab, SetCategory).
constexpr auto kCharmCategory = NSceneItemRootGui::CategoryItem::Charm;

// The dialog shows a made-up item: every button that would act on it (send it, sell it, wear it) stays
// off, or a touch would put a record the player does not own into a request.
void DisableDummyItemActions(NPanelItemInfoDlgGui& dialog) {
    // Pointers to the dialog's own references, so one loop covers them; a button the dialog lacks
    // is skipped by the null test.
    for (const auto* button :
         {&dialog.m_btnEquip, &dialog.m_btnUnEquip, &dialog.m_btnSell, &dialog.m_btnEnhance,
          &dialog.m_btnAwaken, &dialog.m_btnCombine, &dialog.m_btnDecomposition, &dialog.m_btnLock}) {
        if (eng::GuiButton* part = button->Get()) {
            part->SetIsEnabled(false);
        }
    }
}

// The dialog's own fill, then the actions switched off: the fill enables them as for an owned item.
eng::Task ShowDummyItemCo(NPanelItemInfoDlgGui* dialog, std::shared_ptr<NItemInstance> dummy) {
    // Awaited rather than started beside the next line: switching the buttons off before the fill
    // has ended would be undone by it.
    co_await dialog->UpdatePanelItemInfoDlgCo(std::move(dummy));
    DisableDummyItemActions(*dialog);
}

// Null while no item screen is registered, so each use tests it first.
NSceneItemRootGui* ItemScreenRoot() {
    return NSceneItemRootGui::sm_Instance.Get();
}

}  // namespace

// --- NTutoEle_Charm ---------------------------------------------------------------------------------------

const std::shared_ptr<NItemInstance>& NTutoEle_Charm::DummyCharmItem() {
    // The charm is bound to the hero's group only in the call that makes it. If the card row is
    // not found then, the unbound charm is kept and later calls return it as it is.
    if (!m_DummyCharmItem && NDataManager::sm_Instance) {
        m_DummyCharmItem = tutoele::DisplayItem(m_DummyCharmIndex);
        const NRowRef<NCardData> card = NDataManager::sm_Instance->FindCardData(m_DummyCardIndex);
        if (m_DummyCharmItem && card) {
            m_DummyCharmItem->SetExclusiveCard(static_cast<std::uint32_t>(card->m_CardGroup));
        }
    }
    return m_DummyCharmItem;
}

const std::shared_ptr<NCardInstance>& NTutoEle_Charm::DummyCard() {
    if (!m_DummyCard && NDataManager::sm_Instance) {
        // The record shares ownership of the table row. With no row, m_DummyCard stays null and
        // the next call looks again.
        if (auto row =
                std::shared_ptr<const NCardData>(NDataManager::sm_Instance->FindCardData(m_DummyCardIndex))) {
            m_DummyCard = std::make_shared<NCardInstance>(std::move(row));
        }
    }
    return m_DummyCard;
}

const std::shared_ptr<NItemInstance>& NTutoEle_Charm::DummyEquipItem() {
    // No test for the data manager here, because DisplayItem makes it and returns null without
    // one.
    if (!m_DummyEquipItem) {
        m_DummyEquipItem = tutoele::DisplayItem(m_DummyEquipItemIndex);
    }
    return m_DummyEquipItem;
}

// Elements 1, 2 and 4 have a widget to set up on entry. Element 3 has none: its target is a button
// of the item dialog, which Update follows once that dialog is open.
void NTutoEle_Charm::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    NSceneItemRootGui* root = ItemScreenRoot();
    switch (GetTutorElementIndex()) {
        case 1: {
            eng::SceneObject* tab = root ? root->GetCategoryTab(static_cast<int>(kCharmCategory)) : nullptr;
            if (eng::GuiWidget* highlight = m_TabCharm.Get(); highlight && tab) {
                tutoele::PlaceAt(&highlight->Owner(), tab);
                // The highlight also takes the tab's size, so it covers the tab whatever its own
                // size was.
                if (const auto* size = tab->GetComponent<eng::GuiWidget>()) {
                    highlight->SetDimensions(size->Width(), size->Height());
                }
            }
            break;
        }
        case 2:
            if (NUpdateItemInfo* slot = m_CharmItemInfo.Get()) {
                // Both helpers accept null: with no screen or an empty grid the slot stays where
                // it is, and it still gets the dummy charm below.
                tutoele::PlaceAt(&slot->Owner(),
                                 tutoele::FirstGridChild(root ? root->m_ItemInvenGui.Get() : nullptr));
                if (const auto& dummy = DummyCharmItem()) {
                    slot->SetItem_Inst(dummy);
                }
            }
            break;
        case 4:
            if (NItemInvenGui* widget = m_ItemInvenGui.Get()) {
                // Calling the two accessors is what fills m_DummyCard and m_DummyEquipItem, so the
                // members can be used directly inside. The item goes on before the widget is
                // refreshed, or the refresh would not have it to show.
                if (DummyCard() && DummyEquipItem()) {
                    m_DummyCard->EquipItem(m_DummyEquipItem, true);
                }
                // A widget that already has a hero keeps it; only an empty one gets the dummy.
                if (!widget->CardInst()) {
                    widget->SetCardInst(DummyCard());
                }
                widget->ReflashItemInven();
            }
            break;
        default:
            break;
    }
}

void NTutoEle_Charm::Update() {
    NSceneItemRootGui* root = ItemScreenRoot();
    switch (GetTutorElementIndex()) {
        case 1:
            // Watches the screen's category rather than the pointer, so a touch on the real tab
            // moves the lesson on too.
            if (root && root->SelectCategory() == kCharmCategory) {
                if (NTutoStepGui* step = TutoStepGui()) {
                    step->OnClick_NextTutoElement();
                }
            }
            break;
        case 3: {
            NPanelItemInfoDlgGui* dialog = tutoele::OpenItemInfoDlg();
            if (dialog && dialog->m_btnEquip) {
                // Repeated on each update, so the highlight lands on the button as soon as the
                // dialog exists and follows it from then on.
                tutoele::PlaceAt(m_BtnEquip.Get(), &dialog->m_btnEquip->Owner());
            }
            break;
        }
        case 4:
            // The lesson's widget covers the first hero's equipment widget; the list is tested for
            // being empty before entry 0 is read.
            if (root && !root->m_HeroEquipInvenGuis.empty() && root->m_HeroEquipInvenGuis[0] &&
                m_ItemInvenGui) {
                tutoele::PlaceAt(&m_ItemInvenGui->Owner(), &root->m_HeroEquipInvenGuis[0]->Owner());
            }
            break;
        default:
            break;
    }
}

// Returns true for each element, even when the screen, dialog or dummy needed for the touch is not
// there.
bool NTutoEle_Charm::DoNextTutoElement() {
    switch (GetTutorElementIndex()) {
        case 1:
            if (NSceneItemRootGui* root = ItemScreenRoot();
                root && root->SelectCategory() != kCharmCategory) {
                // Reached only when another category is selected, so a tab the player has already
                // opened is not set a second time.
                root->SetCategory(static_cast<int>(kCharmCategory));
            }
            break;
        case 2: {
            NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
            const std::shared_ptr<NItemInstance>& dummy = DummyCharmItem();
            if (!manager || !dummy) {
                break;
            }
            eng::SceneObject* made =
                manager->PushDialog(NPanelItemInfoDlgGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
            if (auto* dialog = made ? made->GetComponent<NPanelItemInfoDlgGui>() : nullptr) {
                // The coroutine takes the shared_ptr by value, so the record stays alive while the
                // fill is suspended, whatever happens to the member it was copied from.
                dialog->StartTask(ShowDummyItemCo(dialog, dummy), "ShowDummyItemCo");
            }
            break;
        }
        case 3:
            // Closes the dialog that element 2 opened; nothing happens if the player has closed it
            // already.
            if (NPanelItemInfoDlgGui* dialog = tutoele::OpenItemInfoDlg()) {
                dialog->OnClick_Close();
            }
            break;
        case 4:
            NTutorialManagerGui::RewardOrClear();
            break;
        default:
            break;
    }
    return true;
}

// --- NTutoEle_Potential -----------------------------------------------------------------------------------

const std::shared_ptr<NCardInstance>& NTutoEle_Potential::OwnerCardInst() {
    // Kept after the first hit, so a later change of the session's selected hero does not change
    // the hero of this lesson.
    if (!m_OwnerCardInst) {
        if (const NSession* session = NSession::Existing()) {
            m_OwnerCardInst =
                NCardTroopInven::TroopDic().FindCardInst(std::string_view(session->SelectCardGuid()));
        }
    }
    return m_OwnerCardInst;
}

const std::shared_ptr<NItemInstance>& NTutoEle_Potential::DummyPotentialItem() {
    if (m_DummyPotentialItem) {
        return m_DummyPotentialItem;
    }
    const std::shared_ptr<NCardInstance>& owner = OwnerCardInst();
    // The grade and the group both come from the owner, so without one, or without its card row,
    // nothing is built and the next call tries again.
    if (!owner || !owner->CardData()) {
        return m_DummyPotentialItem;
    }
    // The max comes before the cast, since -1 cast to size_t would be a huge index. Grade 3 gives
    // entry 2; grade 0 gives entry 0, the same as grade 1. With a list of 5 ids, grade 6 gives
    // entry 5, which is past the end.
    const std::size_t entry = static_cast<std::size_t>(std::max(owner->GetCardGrade() - 1, 0));
    // A grade beyond the list looks up item 0, which has no row.
    const int itemIndex = entry < m_PotentialItemIndexs.size() ? m_PotentialItemIndexs[entry] : 0;
    m_DummyPotentialItem = tutoele::DisplayItem(itemIndex);
    if (m_DummyPotentialItem) {
        m_DummyPotentialItem->SetExclusiveCard(static_cast<std::uint32_t>(owner->CardData()->m_CardGroup));
    }
    return m_DummyPotentialItem;
}

void NTutoEle_Potential::BeginTutoElement(NTutoStepGui* prentTutoStepGui) {
    NTutoElementGui::BeginTutoElement(prentTutoStepGui);
    // Not tied to an element index: the slot is filled at whichever element begins, from the one
    // cached record.
    if (NUpdateItemInfo* slot = m_PotentialItemInfo.Get()) {
        if (const auto& dummy = DummyPotentialItem()) {
            slot->SetItem_Inst(dummy);
        }
    }
    if (GetTutorElementIndex() == 2) {
        if (eng::GuiLabel* gold = m_NeedGold.Get()) {
            // The price is worked out for the same hero whose grade chose the dummy item, so the
            // label and the slot agree.
            const int need = NCardPotentialManager::GetHeroPotentialAwakeNeedGold(OwnerCardInst().get());
            gold->SetText(NUtil::GetMoneyString(std::to_string(need)));
        }
    }
}

void NTutoEle_Potential::Update() {
    if (NUpdateItemInfo* slot = m_PotentialItemInfo.Get()) {
        // Runs at every element index. While the panel is missing or its grid is empty, the slot
        // keeps its last position.
        tutoele::PlaceAt(&slot->Owner(), tutoele::FirstGridChild(NPanelItemInvenGui::sm_Instance.Get()));
    }
}

bool NTutoEle_Potential::DoNextTutoElement() {
    if (GetTutorElementIndex() == 2) {
        NTutorialManagerGui::RewardOrClear();
    }
    return true;
}
