#pragma once

#include "client/wire/NFormationType.h"
#include "engine/codec/Record.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string_view>
#include <vector>

struct NCardData;
struct NItemData;

// One row of the troop table: a fixed deck of up to 5 heroes (an enemy wave's troop or a preset deck), its
// formation, and the equipment and devil-crystal sets its front-line and back-line heroes wear. The sets
// stay ids.
struct NTroopData {
    int m_TroopIndex = 0;
    NFormationType m_CampType = NFormationType::FormationType_None;
    // A class tag per deck slot.
    int m_ClassListId0 = 0;
    int m_ClassListId1 = 0;
    int m_ClassListId2 = 0;
    int m_ClassListId3 = 0;
    int m_ClassListId4 = 0;
    // The hero id of each deck slot.
    int m_CardListId0 = 0;
    int m_CardListId1 = 0;
    int m_CardListId2 = 0;
    int m_CardListId3 = 0;
    int m_CardListId4 = 0;
    int m_FrontTroopEquipCount = 0;
    int m_FrontTroopEquipSet = 0;
    int m_BackTroopEquipCount = 0;
    int m_BackTroopEquipSet = 0;
    int m_FrontTroopDevilCount = 0;
    int m_FrontTroopDevilSet = 0;
    int m_BackTroopDevilCount = 0;
    int m_BackTroopDevilSet = 0;

    // The formation the table text names (blanks around it ignored, letter case significant); any other text
    // logs "StrToCampType Error, Can not find <text>" and gives FormationType_None.
    static NFormationType StrToCampType(std::string_view str);

    // Whether a deck slot (1 to 5) stands in the formation's front line.
    static bool IsFrontLine(NFormationType formation, std::uint8_t slot) {
        switch (formation) {
            case NFormationType::FormationType_32:
                return slot >= 1 && slot <= 2;
            case NFormationType::FormationType_23:
                return slot >= 1 && slot <= 3;
            case NFormationType::FormationType_41:
                return slot == 1;
            case NFormationType::FormationType_14:
                return slot >= 1 && slot <= 4;
            default:
                return false;
        }
    }

    // The property m_CardList: the hero ids of the 5 slots, in slot order.
    std::array<int, 5> CardList() const {
        return {m_CardListId0, m_CardListId1, m_CardListId2, m_CardListId3, m_CardListId4};
    }
    // The property m_ClassList: the class tags of the 5 slots, in slot order.
    std::array<int, 5> ClassList() const {
        return {m_ClassListId0, m_ClassListId1, m_ClassListId2, m_ClassListId3, m_ClassListId4};
    }

    // The hero row of the first slot whose class tag is classId; null when no slot has the tag or that
    // slot's hero row is missing.
    std::shared_ptr<const NCardData> FindCardDataByClass(int classId) const;
    // The item rows of the equipment or devil-crystal set of the slot's line (front or back by the
    // formation): the set's ids above 0 whose rows exist, in field order; empty when the set is missing.
    std::vector<std::shared_ptr<const NItemData>> GetEquipItemList(std::uint8_t deckSlot) const;
    std::vector<std::shared_ptr<const NItemData>> GetEquipDevilList(std::uint8_t deckSlot) const;

    ENG_RECORD(NTroopData, ENG_FIELD(m_TroopIndex), ENG_FIELD(m_CampType), ENG_FIELD(m_ClassListId0),
               ENG_FIELD(m_ClassListId1), ENG_FIELD(m_ClassListId2), ENG_FIELD(m_ClassListId3),
               ENG_FIELD(m_ClassListId4), ENG_FIELD(m_CardListId0), ENG_FIELD(m_CardListId1),
               ENG_FIELD(m_CardListId2), ENG_FIELD(m_CardListId3), ENG_FIELD(m_CardListId4),
               ENG_FIELD(m_FrontTroopEquipCount), ENG_FIELD(m_FrontTroopEquipSet),
               ENG_FIELD(m_BackTroopEquipCount), ENG_FIELD(m_BackTroopEquipSet),
               ENG_FIELD(m_FrontTroopDevilCount), ENG_FIELD(m_FrontTroopDevilSet),
               ENG_FIELD(m_BackTroopDevilCount), ENG_FIELD(m_BackTroopDevilSet))
};
