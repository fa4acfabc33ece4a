/*
 * Copies one troop out of the player's collection into slot order, with its formation and that
 * formation's level. Cards are shared pointers, so the view shows the collection's own hero
 * objects. A later change of troop in the collection shows only after another Fill.
 */
#include "client/model/NTroopSlots.h"

#include "client/data/NConstantsCS.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"

void NTroopSlots::Fill(TroopType type) {
    NTroopsNo no = NTroopsNo::TroopsNo_None;
    NCardTroopInven::GetTroop(type, no);
    Fill(type, no);
}

void NTroopSlots::Fill(TroopType type, NTroopsNo no) {
    m_TroopType = type;
    m_TroopsNo = no;
    // Sizes the list and nulls every element, so a refill keeps no hero of the previous troop.
    m_Cards.assign(NConstantsCS::Troops::Troop_Member_Max, nullptr);
    const NTroopDic& heroes = NCardTroopInven::TroopDic();
    for (std::uint8_t slot = 1; slot <= m_Cards.size(); ++slot) {
        m_Cards[slot - 1u] = heroes.FindCardInst(type, no, slot);
    }
    SetFormation(NCardTroopInven::GetCampFormation(type, no, 0));
}

void NTroopSlots::SetFormation(NFormationType formation) {
    m_Formation =
        formation == NFormationType::FormationType_None ? NFormationType::FormationType_32 : formation;
    // Looked up after None became 3-2, so the level belongs to the formation shown.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    m_FormationLevel = user ? user->GetCampTypeLevel(m_Formation) : 0;
}

void NTroopSlots::Clear() {
    *this = NTroopSlots();
}

NTroopDic::CardPtr NTroopSlots::At(std::uint8_t slot) const {
    return slot >= 1 && slot <= m_Cards.size() ? m_Cards[slot - 1u] : nullptr;
}
