/*
 * Turns a unit and a button index into the four-part key (troop type, troop number, deck slot,
 * skill slot) under which NConfigManager keeps a skill's lock.
 */
#include "client/battle/screen/NSkillLockSlot.h"

#include "client/base/NConfigManager.h"
#include "client/battle/units/NPlayer.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"

// Gives no slot when the unit, its card or the session is null.
std::optional<NSkillLockSlot> NSkillLockSlot::Of(const NPlayer* unit, int buttonIndex) {
    const NCardInstance* hero = unit ? unit->CardInst() : nullptr;
    const NSession* session = NSession::sm_Session();
    if (!hero || !session) {
        return std::nullopt;
    }
    NSkillLockSlot slot;
    slot.m_TroopType = session->GetStageTroopType();
    slot.m_TroopsNo = NCardTroopInven::GetTroopsNo(slot.m_TroopType);
    // Must come before the deck slot lookup, which uses the troop number too.
    if (slot.m_TroopsNo == NTroopsNo::TroopsNo_None) {
        slot.m_TroopsNo = NTroopsNo::TroopsNo_1;
    }
    slot.m_DeckSlot = hero->GetDeckSlotPos(slot.m_TroopType, slot.m_TroopsNo);
    // Buttons count from 0, saved skill slots from 1: button 3 is slot 4.
    slot.m_SkillSlot = buttonIndex + 1;
    return slot;
}

bool NSkillLockSlot::Get() const {
    return NConfigManager::GetSkillLock(m_TroopType, m_TroopsNo, m_DeckSlot, m_SkillSlot);
}

bool NSkillLockSlot::Set(bool skillLock) const {
    NConfigManager::SetSkillLock(m_TroopType, m_TroopsNo, m_DeckSlot, m_SkillSlot, skillLock);
    return Get();
}
