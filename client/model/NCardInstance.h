#pragma once

#include "client/net/NetCardInfo.h"

#include <cstdint>
#include <string>

// A hero the player owns: its guid (the sequence number as text), by which screens and requests name it,
// and its server record.
class NCardInstance {
public:
    NCardInstance() = default;
    explicit NCardInstance(std::string cardGuid) : m_CardGuid(std::move(cardGuid)) {}
    static NCardInstance FromNetCardInfo(NetCardInfo info) {
        NCardInstance card(std::to_string(info.card_seq));
        card.m_NetCardInfo = std::move(info);
        return card;
    }

    std::uint64_t CardSeq() const { return m_NetCardInfo.card_seq; }
    std::uint32_t CardIndex() const { return m_NetCardInfo.card_index; }
    // The hero's slot in that troop; 0 when it is not in it.
    std::uint8_t GetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo) const {
        return m_NetCardInfo.GetDeckSlotPos(troopType, troopsNo);
    }

    // The successor level reached its top: the hero shows its successor model.
    bool IsSuccessor() const { return m_NetCardInfo.card_heir_level >= kMaxCardSuccessorLevel; }

    static constexpr std::uint16_t kMaxCardSuccessorLevel = 5;

    std::string m_CardGuid;
    NetCardInfo m_NetCardInfo;

    // Marks the collection reads and clears on every hero: gained while the program runs, and details
    // (skills, equipment) still to be fetched.
    bool newCard = false;
    bool DirtyFlag = true;
};
