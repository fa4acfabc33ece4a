/*
 * Fills a picker window from one recipe slot and writes the player's choice straight into that
 * slot's m_SelectMaterial, so the window holds no second copy of it. Init stores the slot and
 * starts InitCo, which builds the rows and records them in m_itemInfoList or m_cardInfoList,
 * depending on the slot's compose type. The later methods search those two lists by sequence
 * number to refresh, mark or swap an entry. MaterialCheck remembers the entry it was asked about,
 * because the unlock answer arrives later through Event_ItmeUnLock, which takes no argument.
 */
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/gui/NMessageBoxYesNo.h"
#include "client/heroes/grade/NUpdateSpecialComposeInfo.h"
#include "client/model/NCardInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/core/World.h"
#include "engine/gui/GuiGrid.h"
#include "engine/gui/GuiLabel.h"

#include <algorithm>

namespace {

using COMPOSE_MAT_TYPE = NUpdateSpecialComposeInfo::COMPOSE_MAT_TYPE;

// Plain linear search; the order of the list matters to ChangeSelectMaterial, which treats the
// front as the oldest choice, so the numbers are not kept sorted.
bool HoldsSeq(const std::vector<std::uint64_t>& seqs, std::uint64_t seq) {
    return std::find(seqs.begin(), seqs.end(), seq) != seqs.end();
}

}  // namespace

void NSpecialComposeUseMaterialGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NSpecialComposeUseMaterialGui>(this);
}

void NSpecialComposeUseMaterialGui::OnDestroy() {
    NGuiBase::OnDestroy();
    m_itemInfoList.clear();
    m_cardInfoList.clear();
    // Cleared only while it still points here: a newer window's Awake may have replaced it, and
    // that one must stay reachable.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSpecialComposeUseMaterialGui::Init(NUpdateSpecialComposeInfo* info) {
    m_MatInfo = eng::Ref<NUpdateSpecialComposeInfo>(info);
    StartTask(InitCo(), "InitCo");
}

// Builds the rows in the order of the slot's material list. The slot is read after the wait, so
// the rows and marks show its state at the end of the frame, not at the call of Init.
eng::Task NSpecialComposeUseMaterialGui::InitCo() {
    co_await eng::EndOfFrame{};
    NUpdateSpecialComposeInfo* slot = m_MatInfo.Get();
    if (!slot) {
        // Without a slot there is nothing to list or to write a choice to, so the whole window
        // goes; the return must follow at once, as the rest dereferences the slot.
        eng::World::Destroy(&Owner());
        co_return;
    }
    if (eng::SceneObject* frame = m_objFrame.Get()) {
        frame->SetActive(true);
    }
    // Rows hang directly under the window's own object when no grid is bound.
    eng::SceneObject* grid = m_Grid ? &m_Grid->Owner() : &Owner();
    // Stays null for a compose type that is neither item nor card; the label is then shown with
    // the text it already has.
    const char* noneText = nullptr;
    bool listed = false;
    if (slot->m_ComposeType == COMPOSE_MAT_TYPE::CMT_ITEM) {
        for (const std::shared_ptr<NItemInstance>& item : slot->m_matItemList) {
            eng::SceneObject* row = m_objItem ? NGuiBase::AddChild(grid, *m_objItem, false) : nullptr;
            NUpdateItemInfo* entry = row ? row->GetComponent<NUpdateItemInfo>() : nullptr;
            // An unset template or one without the entry component yields no entry. Such a
            // material does not count as listed, so if all fail the "none" label appears.
            if (!entry) {
                continue;
            }
            row->SetActive(true);
            entry->SetItem_Inst(item);
            // A null item still gets a row but is never marked; the test on item comes first
            // because ItemSeq would dereference it.
            entry->SetSelected(item && HoldsSeq(slot->m_SelectMaterial, item->ItemSeq()));
            m_itemInfoList.emplace_back(entry);
            listed = true;
        }
        noneText = "Message_SpecialReborn_Item_Notice";
    } else if (slot->m_ComposeType == COMPOSE_MAT_TYPE::CMT_CARD) {
        for (const std::shared_ptr<NCardInstance>& hero : slot->m_matCardList) {
            eng::SceneObject* row = m_objCard ? NGuiBase::AddChild(grid, *m_objCard, false) : nullptr;
            NUpdateCardInstInfo* entry = row ? row->GetComponent<NUpdateCardInstInfo>() : nullptr;
            if (!entry) {
                continue;
            }
            row->SetActive(true);
            entry->SetCard_Inst(hero);
            entry->SetSelected(hero && HoldsSeq(slot->m_SelectMaterial, hero->Card_Seq()), false);
            m_cardInfoList.emplace_back(entry);
            listed = true;
        }
        noneText = "Message_SpecialReborn_Hero_Notice";
    }
    if (eng::GuiLabel* none = m_lbNoneMaterial.Get()) {
        // The label is the exact opposite of the list: visible when no row was made, hidden again
        // when at least one was.
        none->Owner().SetActive(!listed);
        if (!listed && noneText) {
            none->SetText(NUtil::Localize(noneText));
        }
    }
    if (eng::GuiGrid* layout = m_Grid.Get()) {
        // Laid out once, after the last row is in, so that every row gets its place.
        layout->Reposition();
    }
}

// InitCo fills one list per compose type, so for a given slot one of the two loops normally has
// nothing to do.
void NSpecialComposeUseMaterialGui::UpdateGui() {
    for (const eng::Ref<NUpdateItemInfo>& entry : m_itemInfoList) {
        if (NUpdateItemInfo* item = entry.Get()) {
            item->ReflashItem();
        }
    }
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_cardInfoList) {
        if (NUpdateCardInstInfo* card = entry.Get()) {
            card->StartUpdateByCardInstCo();
        }
    }
}

// Matches by sequence number rather than by pointer, since the new instance is a different object
// for the same hero. The row's selection mark is not set here, and a hero that is not listed
// changes nothing.
void NSpecialComposeUseMaterialGui::UpdateMatInfo(const std::shared_ptr<NCardInstance>& card) {
    if (!card) {
        return;
    }
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_cardInfoList) {
        NUpdateCardInstInfo* info = entry.Get();
        if (info && info->Card_Inst() && info->Card_Inst()->Card_Seq() == card->Card_Seq()) {
            info->SetCard_Inst(card);
            return;
        }
    }
}

void NSpecialComposeUseMaterialGui::UpdateMatInfo(const std::shared_ptr<NItemInstance>& item) {
    if (!item) {
        return;
    }
    for (const eng::Ref<NUpdateItemInfo>& entry : m_itemInfoList) {
        NUpdateItemInfo* info = entry.Get();
        if (info && info->Item_Inst() && info->Item_Inst()->ItemSeq() == item->ItemSeq()) {
            info->SetItem_Inst(item);
            return;
        }
    }
}

// An entry without an item also gives true, so the result alone does not prove there is something
// to use; SetRegistInfo tests for that case again.
bool NSpecialComposeUseMaterialGui::MaterialCheck(NUpdateItemInfo* info) {
    if (!info || !info->Item_Inst()) {
        return true;
    }
    // Remembered before the lock test, so this is the entry last checked, locked or not.
    m_selectUpdteItemInfo = eng::Ref<NUpdateItemInfo>(info);
    if (!info->Item_Inst()->IsLock()) {
        return true;
    }
    // The question does not block: false is returned while it is still open, and a yes only
    // unlocks. The item has to be chosen again afterwards.
    NMessageBoxYesNo::OpenMessageBoxYesNo(NUtil::Localize("Message_Item_Combine_ItemUnlock"),
                                          NMessageBoxSlots::MakeRecord(this, "Event_ItmeUnLock"),
                                          std::nullopt);
    return false;
}

// Points into the slot itself, so edits through it are the choice. Null when the slot is gone,
// which every caller must test.
std::vector<std::uint64_t>* NSpecialComposeUseMaterialGui::Choice() {
    NUpdateSpecialComposeInfo* slot = m_MatInfo.Get();
    return slot ? &slot->m_SelectMaterial : nullptr;
}

// Shared last step for items and heroes. The caller works out `full` because the two are counted
// differently; a refused call changes nothing and does not redraw the slot.
bool NSpecialComposeUseMaterialGui::Register(std::uint64_t seq, bool full) {
    std::vector<std::uint64_t>* choice = Choice();
    if (!choice || HoldsSeq(*choice, seq) || full) {
        return false;
    }
    choice->push_back(seq);
    // m_MatInfo needs no test of its own here: Choice returned non-null only because the slot
    // exists.
    m_MatInfo->UpdateGui();
    return true;
}

bool NSpecialComposeUseMaterialGui::SetRegistInfo(NUpdateItemInfo* info) {
    NUpdateSpecialComposeInfo* slot = m_MatInfo.Get();
    if (!info || !info->Item_Inst() || !slot) {
        return false;
    }
    // Pieces, not stacks: a stack of 5 already pays a need of 3.
    return Register(info->Item_Inst()->ItemSeq(),
                    slot->ChosenAmount() >= static_cast<std::int64_t>(slot->m_matCount));
}

bool NSpecialComposeUseMaterialGui::SetRegistInfo(const NCardInstance& hero) {
    NUpdateSpecialComposeInfo* slot = m_MatInfo.Get();
    if (!slot) {
        return false;
    }
    // Heroes count one each, so the length of the choice is the amount. With a need of 2, lengths
    // 0 and 1 accept another hero and length 2 refuses.
    return Register(hero.Card_Seq(), slot->m_SelectMaterial.size() >= slot->m_matCount);
}

// Swaps in one step so the number of choices stays the same: {11, 12} with entry 13 becomes {12,
// 13}. A front of 0 counts as no choice. Unlike Register, no duplicate check runs here, so the
// entry must not be chosen already.
void NSpecialComposeUseMaterialGui::ChangeSelectMaterial(NUpdateItemInfo* info) {
    std::vector<std::uint64_t>* choice = Choice();
    if (!info || !info->Item_Inst() || !choice || choice->empty() || choice->front() == 0) {
        return;
    }
    // Taken by value, because the erase below shifts the vector under any reference to its front.
    const std::uint64_t oldest = choice->front();
    for (const eng::Ref<NUpdateItemInfo>& entry : m_itemInfoList) {
        NUpdateItemInfo* shown = entry.Get();
        // The swap happens only if the oldest choice has a row to unmark; otherwise neither the
        // choice nor any mark changes.
        if (shown && shown->Item_Inst() && shown->Item_Inst()->ItemSeq() == oldest) {
            shown->SetSelected(false);
            choice->erase(choice->begin());
            info->SetSelected(true);
            choice->push_back(info->Item_Inst()->ItemSeq());
            // Leaves right after the edit, so one call replaces one choice at most.
            return;
        }
    }
}

// The hero form of the same swap. The row to mark may be null; the hero then still enters the
// choice.
void NSpecialComposeUseMaterialGui::ChangeSelectMaterial(NUpdateCardInstInfo* card,
                                                         const NCardInstance& hero) {
    std::vector<std::uint64_t>* choice = Choice();
    if (!choice || choice->empty() || choice->front() == 0) {
        return;
    }
    const std::uint64_t oldest = choice->front();
    for (const eng::Ref<NUpdateCardInstInfo>& entry : m_cardInfoList) {
        NUpdateCardInstInfo* shown = entry.Get();
        if (shown && shown->Card_Inst() && shown->Card_Inst()->Card_Seq() == oldest) {
            shown->SetSelected(false, true);
            choice->erase(choice->begin());
            if (card) {
                card->SetSelected(true, true);
            }
            choice->push_back(hero.Card_Seq());
            return;
        }
    }
}

void NSpecialComposeUseMaterialGui::RemoveInfo(NUpdateItemInfo* info) {
    std::vector<std::uint64_t>* choice = Choice();
    if (!info || !info->Item_Inst() || !choice) {
        return;
    }
    // Removes every equal number, and does nothing if the item was not chosen; the slot is redrawn
    // in both cases. The row's own mark is not touched.
    std::erase(*choice, info->Item_Inst()->ItemSeq());
    m_MatInfo->UpdateGui();
}

void NSpecialComposeUseMaterialGui::RemoveInfo(const NCardInstance& hero) {
    if (std::vector<std::uint64_t>* choice = Choice()) {
        std::erase(*choice, hero.Card_Seq());
        m_MatInfo->UpdateGui();
    }
}

// Works on the item the remembered entry holds now, not on a copy from when the question opened.
// If the entry or its item is gone by then, nothing is sent.
void NSpecialComposeUseMaterialGui::Event_ItmeUnLock() {
    NSession* session = NSession::sm_Session();
    NUpdateItemInfo* asked = m_selectUpdteItemInfo.Get();
    if (session && asked && asked->Item_Inst()) {
        session->StartTask(session->Process_ItemLockOrUnLock(asked->Item_Inst()->ItemGuid(), false));
    }
}
