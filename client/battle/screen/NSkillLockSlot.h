#pragma once

#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>
#include <optional>

class NPlayer;

// Where a skill button's saved lock lives: the troop type and number of the battle, the hero's deck slot in
// that troop and the button's skill slot (1 to 4). The deck card's marks, the lock switch's reading and
// its writing all take the key from here, so that they can never disagree.
struct NSkillLockSlot {
    TroopType m_TroopType = TroopType::Troop_Base;
    NTroopsNo m_TroopsNo = NTroopsNo::TroopsNo_1;
    std::uint8_t m_DeckSlot = 0;
    int m_SkillSlot = 0;

    // The lock of button `buttonIndex` (0 to 3) of the unit's hero; nothing without a session or a hero.
    // A troop number of 0 reads as troop 1.
    static std::optional<NSkillLockSlot> Of(const NPlayer* unit, int buttonIndex);

    bool Get() const;
    // Writes the lock and reads it back: the answer is what is saved now (unchanged when the store refused
    // the key, as for a hero outside the troop).
    bool Set(bool skillLock) const;
};
