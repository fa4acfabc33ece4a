#pragma once

#include "client/model/NCardInstance.h"

#include <cstdint>
#include <map>
#include <memory>
#include <string>
#include <string_view>
#include <vector>

struct NetLobbyInfo;

// The player's heroes by guid.
class NTroopDic {
public:
    // The hero with that guid, or nothing (nothing for an empty guid).
    std::shared_ptr<NCardInstance> FindCardInst(std::string_view cardSeq) const;
    // The hero with that sequence number, or nothing.
    std::shared_ptr<NCardInstance> FindCardInst(std::uint64_t cardSeq) const {
        return FindCardInst(std::to_string(cardSeq));
    }
    void AddCardInst(std::shared_ptr<NCardInstance> card);
    // Places one hero by its record: a new hero joins, a known one takes the record.
    void PlacementCard(const NetCardInfo& card);
    // Every hero of a lobby snapshot that the collection does not hold yet joins it.
    void PlacementCard(const NetLobbyInfo& lobbyInfo);
    // The heroes that hold a slot in that troop, by slot.
    std::vector<std::shared_ptr<NCardInstance>> GetDeckCardArray(TroopType type, int troopNo) const;
    // The heroes that hold a slot of that type in any of the troops 1 to 3, in collection order.
    std::vector<std::shared_ptr<NCardInstance>> GetDeckCardList(TroopType type) const;
    std::vector<std::shared_ptr<NCardInstance>> GetDeckCardArray(TroopType type) const {
        return GetDeckCardList(type);
    }
    // The hero standing in that slot of that troop, or nothing.
    std::shared_ptr<NCardInstance> FindCardInSlot(TroopType troopType, NTroopsNo troopsNo,
                                                  std::uint8_t slot) const;
    std::size_t Count() const { return m_Cards.size(); }
    void Clear() { m_Cards.clear(); }

private:
    std::map<std::string, std::shared_ptr<NCardInstance>, std::less<>> m_Cards;
};
