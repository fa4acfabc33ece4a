/*
 * Works out how much of one recipe material the player owns and has chosen, and shows it on the
 * slot. Init stores the need and clears the old choice, UpdateCheckMaterial looks up what is
 * owned, and UpdateGui sets the marks and the count. The chosen amount is not stored: it is
 * derived on each call from m_SelectMaterial, the owned lists and the need. After m_SelectMaterial
 * changes, UpdateGui has to run again before MatComplete reflects it.
 */
#include "client/heroes/grade/NUpdateSpecialComposeInfo.h"

#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/battle/slots/NUpdateItemInfo.h"
#include "client/data/NDataManager.h"
#include "client/data/NItemData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/grade/NSpecialComposeUseMaterialGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/items/NItemInstance.h"
#include "client/model/items/NItemInven.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

using COMPOSE_MAT_TYPE = NUpdateSpecialComposeInfo::COMPOSE_MAT_TYPE;

// An unset reference is skipped, so a slot may lack some of these parts.
void ShowSlotPart(const eng::Ref<eng::SceneObject>& object, bool show) {
    if (eng::SceneObject* target = object.Get()) {
        target->SetActive(show);
    }
}

std::shared_ptr<const NItemData> SlotItemRow(int index) {
    NDataManager* data = NDataManager::sm_Instance.Get();
    return data ? std::shared_ptr<const NItemData>(data->FindItemData(index)) : nullptr;
}

// What is owned of a wealth or soul slot's item row: the pieces of a soul, the diamonds or rubies.
std::int64_t SlotOwnedWealth(int index) {
    // The item row's type decides which balance is read, not the slot's compose type. A missing
    // row, a missing user or another item type counts as owning 0.
    const std::shared_ptr<const NItemData> row = SlotItemRow(index);
    if (!row) {
        return 0;
    }
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    switch (row->m_ItemType) {
        case NItemType::RebornMaterial:
            return NItemInven::Instance().GetHaveItemCount(index);
        case NItemType::Diamond:
            return user ? user->Diamond() : 0;
        case NItemType::Ruby:
            return user ? user->Ruby() : 0;
        default:
            return 0;
    }
}

}  // namespace

void NUpdateSpecialComposeInfo::OnDestroy() {
    m_matCardList.clear();
    m_matItemList.clear();
    m_SelectMaterial.clear();
    eng::Component::OnDestroy();
}

void NUpdateSpecialComposeInfo::Init(int index, int count, int type) {
    m_matIndex = index;
    // The clamp has to come before the cast: a count of -1 would otherwise turn into a need of
    // 4294967295.
    m_matCount = static_cast<std::uint32_t>(std::max(count, 0));
    // Numbers outside 0 to CMT_SOUL fall back to CMT_NONE. The check takes CMT_SOUL as the highest
    // type, so a type numbered above it would be treated as an empty slot until this line is
    // changed.
    m_ComposeType = type >= 0 && type <= static_cast<int>(COMPOSE_MAT_TYPE::CMT_SOUL)
                        ? static_cast<COMPOSE_MAT_TYPE>(type)
                        : COMPOSE_MAT_TYPE::CMT_NONE;
    // Both pictures are hidden first because UpdateCheckMaterial only switches on the one its type
    // needs; a reused slot would otherwise keep the earlier picture as well.
    if (NUpdateCardInstInfo* card = m_UpdateCardInfo.Get()) {
        card->Owner().SetActive(false);
    }
    if (NUpdateItemInfo* item = m_UpdateItemInfo.Get()) {
        item->Owner().SetActive(false);
    }
    // UpdateCheckMaterial refills at most one of the two lists and never touches the choice.
    // Without these clears, heroes chosen for the previous material would count toward the new
    // one.
    m_matCardList.clear();
    m_matItemList.clear();
    m_SelectMaterial.clear();
    UpdateCheckMaterial();
}

// Can be called again to refresh what is owned: the flag is worked out anew and m_SelectMaterial
// stays as it is. It ends in UpdateGui, so callers need not call that themselves.
void NUpdateSpecialComposeInfo::UpdateCheckMaterial() {
    m_MatHaveCheck = false;
    NUpdateCardInstInfo* card = m_UpdateCardInfo.Get();
    NUpdateItemInfo* item = m_UpdateItemInfo.Get();
    const auto showItemRow = [&] {
        if (item) {
            item->Owner().SetActive(true);
            item->SetItem_Data(SlotItemRow(m_matIndex));
        }
    };
    switch (m_ComposeType) {
        case COMPOSE_MAT_TYPE::CMT_NONE:
            if (card) {
                card->ResetCardInfo();
            }
            if (item) {
                item->ClearItemInfo();
            }
            ShowSlotPart(m_EmptySlotGo, true);
            break;
        case COMPOSE_MAT_TYPE::CMT_CARD:
            if (card) {
                card->Owner().SetActive(true);
                card->SetCard_Data(NCardInstance::FindCardRow(static_cast<std::uint32_t>(m_matIndex)));
            }
            m_matCardList = NCardTroopInven::TroopDic().FindCardInstList(m_matIndex);
            m_MatHaveCheck = !m_matCardList.empty();
            break;
        case COMPOSE_MAT_TYPE::CMT_ITEM:
            showItemRow();
            // No list for this index is treated as an empty list, which leaves m_MatHaveCheck
            // false.
            m_matItemList = NItemInven::Instance().FindItemInstListByIndex(m_matIndex).value_or(
                NItemInven::ItemList{});
            m_MatHaveCheck = !m_matItemList.empty();
            break;
        case COMPOSE_MAT_TYPE::CMT_WEALTH:
        case COMPOSE_MAT_TYPE::CMT_SOUL:
            // Only the picture is set here. Whether any wealth or soul is owned is decided in
            // UpdateGui, which reads the balance.
            showItemRow();
            break;
    }
    if (m_ComposeType != COMPOSE_MAT_TYPE::CMT_NONE) {
        ShowSlotPart(m_EmptySlotGo, false);
    }
    UpdateGui();
}

// The pointer is borrowed from m_matItemList; do not keep it across a refresh, which replaces that
// list.
const NItemInstance* NUpdateSpecialComposeInfo::FindOwnedItem(std::uint64_t seq) const {
    const auto found = std::find_if(m_matItemList.begin(), m_matItemList.end(),
                                    [&](const auto& item) { return item && item->ItemSeq() == seq; });
    return found == m_matItemList.end() ? nullptr : found->get();
}

// Spends the need over the chosen stacks in order. With a need of 7 and stacks of 5, 4 and 2, the
// first pays 5, the second pays 2, and the third is left out because nothing remains to pay.
std::vector<NetUseMaterial> NUpdateSpecialComposeInfo::ChosenItemUses() const {
    std::vector<NetUseMaterial> uses;
    std::int64_t left = m_matCount;
    for (std::uint64_t seq : m_SelectMaterial) {
        const NItemInstance* item = FindOwnedItem(seq);
        // A chosen number that is no longer among the owned items is passed over without using up
        // any of the need, so later stacks can still cover it.
        if (!item || left <= 0) {
            continue;
        }
        const std::int64_t pays = std::min<std::int64_t>(std::max(item->ItemCount(), 0), left);
        if (pays > 0) {
            uses.push_back({seq, static_cast<std::uint32_t>(pays)});
            left -= pays;
        }
    }
    return uses;
}

std::vector<std::uint64_t> NUpdateSpecialComposeInfo::ChosenItemSeqs() const {
    std::vector<std::uint64_t> seqs;
    for (const NetUseMaterial& use : ChosenItemUses()) {
        // Uses of 2 pieces from A and 1 from B become A, A, B.
        seqs.insert(seqs.end(), use.UseCount, use.ItemSeq);
    }
    return seqs;
}

std::int64_t NUpdateSpecialComposeInfo::ChosenAmount() const {
    switch (m_ComposeType) {
        case COMPOSE_MAT_TYPE::CMT_CARD:
            // Heroes count one each and are not capped, unlike the other types: 4 chosen for a
            // need of 3 give 4, which UpdateGui does not take as complete.
            return static_cast<std::int64_t>(m_SelectMaterial.size());
        case COMPOSE_MAT_TYPE::CMT_ITEM: {
            std::int64_t pieces = 0;
            for (const NetUseMaterial& use : ChosenItemUses()) {
                pieces += use.UseCount;
            }
            return pieces;
        }
        case COMPOSE_MAT_TYPE::CMT_WEALTH:
        case COMPOSE_MAT_TYPE::CMT_SOUL:
            // The cap lets UpdateGui test for equality: owning 500 with a need of 200 gives 200,
            // which is complete.
            return std::min<std::int64_t>(SlotOwnedWealth(m_matIndex), m_matCount);
        case COMPOSE_MAT_TYPE::CMT_NONE:
            break;
    }
    return 0;
}

void NUpdateSpecialComposeInfo::UpdateGui() {
    // The label and the three marks are cleared before anything else, so the early return below
    // leaves an empty slot, or one with no need, without a stale count.
    if (eng::GuiLabel* label = m_lbCount.Get()) {
        label->SetText("");
    }
    ShowSlotPart(m_objCover, false);
    ShowSlotPart(m_objCompleteCheck, false);
    ShowSlotPart(m_objMatCheck, false);
    // Must come before m_MatHaveCheck is read below. It only raises the flag; lowering it is left
    // to UpdateCheckMaterial.
    if ((m_ComposeType == COMPOSE_MAT_TYPE::CMT_WEALTH || m_ComposeType == COMPOSE_MAT_TYPE::CMT_SOUL) &&
        SlotOwnedWealth(m_matIndex) != 0) {
        m_MatHaveCheck = true;
    }
    const std::int64_t amount = ChosenAmount();
    if (m_ComposeType == COMPOSE_MAT_TYPE::CMT_NONE || m_matCount == 0) {
        return;
    }
    m_bMatCompleteCheck = false;
    // There are three outcomes: nothing owned shows only the cover, owned but short shows the
    // cover with the material mark, and an exact match shows only the complete mark. Two heroes
    // chosen for a need of 3 give the second case and the text "2 / 3".
    if (m_MatHaveCheck) {
        m_bMatCompleteCheck = amount == static_cast<std::int64_t>(m_matCount);
        ShowSlotPart(m_objMatCheck, !m_bMatCompleteCheck);
        ShowSlotPart(m_objCover, !m_bMatCompleteCheck);
        ShowSlotPart(m_objCompleteCheck, m_bMatCompleteCheck);
    } else {
        ShowSlotPart(m_objCover, true);
    }
    if (eng::GuiLabel* label = m_lbCount.Get()) {
        label->SetText(eng::TextFormat::Format("{0} / {1}", amount, static_cast<std::int64_t>(m_matCount)));
    }
}

void NUpdateSpecialComposeInfo::OnClick_SetMaterial() {
    // Wealth and souls are taken from the balance, so there is nothing to pick for them.
    if (m_ComposeType != COMPOSE_MAT_TYPE::CMT_CARD && m_ComposeType != COMPOSE_MAT_TYPE::CMT_ITEM) {
        return;
    }
    if (NSpecialComposeUseMaterialGui::sm_Instance) {
        return;
    }
    if (!m_MatHaveCheck) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_RebornSpecial"),
                                      NUtil::Localize("Message_Reborn_Material_None_Err"), nullptr, "");
        return;
    }
    NManagerBase* manager = NManagerBase::sm_BaseInstance.Get();
    eng::SceneObject* dialog =
        manager ? manager->PushDialog(kPickerPath, GameLoad::CachingType::Mortality_LoadStep) : nullptr;
    if (NSpecialComposeUseMaterialGui* picker =
            dialog ? dialog->GetComponent<NSpecialComposeUseMaterialGui>() : nullptr) {
        // The picker receives this slot itself rather than a copy of its lists. Without a manager,
        // a dialog or the component, the click has no effect.
        picker->Init(this);
    }
}
