#pragma once

#include "client/model/NTroopDic.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/base/TroopType.h"

#include <cstdint>

// One troop as a mode screen or start dialog shows it: the heroes by deck slot (element 0 = slot 1, empty
// where nobody stands), its formation and that formation's level.
class NTroopSlots {
public:
    TroopType m_TroopType = TroopType::None;
    NTroopsNo m_TroopsNo = NTroopsNo::TroopsNo_None;
    NFormationType m_Formation = NFormationType::FormationType_32;
    int m_FormationLevel = 0;
    NTroopDic::CardList m_Cards;

    // Takes the troop in use of the type from the player's collection.
    void Fill(TroopType type);
    // Takes troop `no` of the type.
    void Fill(TroopType type, NTroopsNo no);
    // Shows the troop in another formation (None is shown as 3-2); the heroes stay.
    void SetFormation(NFormationType formation);
    // Forgets the troop.
    void Clear();
    // The hero in a slot counted from 1, or none.
    NTroopDic::CardPtr At(std::uint8_t slot) const;
};
