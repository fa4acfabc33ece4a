#pragma once

#include "client/model/NCardInstance.h"
#include "client/model/NTroopFlagClear.h"

#include <array>
#include <cstdint>
#include <functional>
#include <memory>
#include <string_view>
#include <unordered_map>
#include <vector>

struct NetLobbyInfo;
struct NetTroopCardChange;

// A set of heroes filed by troop number: list 0 holds the heroes that stand in no troop, lists 1 to 4 the
// heroes of those troop numbers, whatever the troop type. A hero in two troops of different numbers stands in
// both lists. The player's own collection and those of opponents, visits and guild castles are all of this
// kind. Each list keeps a map from card seq to its hero beside it, so that filing a whole hero list stays
// linear.
class NTroopDic {
public:
    using CardPtr = std::shared_ptr<NCardInstance>;
    using CardList = std::vector<CardPtr>;
    static constexpr std::size_t kListCount = 5;

    // The power of a deck as the battle rates its heroes (emotion counted, the player's side); the battle
    // room answers it. Unset, every deck rates 0.
    static inline std::function<int(const CardList&)> sm_DeckBattleAbilityQuery;
    // The deck's power, never below 0.
    static std::uint32_t DeckBattlePower(const CardList& deck);

    // Files the hero under every troop number of its entries (0 when it has none), once per list.
    void TroopJoin(const CardPtr& hero);
    // Takes the hero object out of the lists of its entries (list 0 when it has none).
    void Withdraw(const NCardInstance* hero);
    // Takes the hero out of one list: the number of its first entry equal to troopNo (list 0 without
    // entries).
    void Withdraw(const NCardInstance* hero, NTroopsNo troopNo);
    void Withdraw(std::uint64_t cardSeq) { Withdraw(FindCardInst(cardSeq).get()); }
    void Withdraw(const std::vector<std::uint64_t>& cardSeqList);
    void Withdraw(std::string_view cardGuid) { Withdraw(FindCardInst(cardGuid).get()); }

    // Server records in order: a filed hero takes the record only while it lacks details (DirtyFlag), a new
    // seq becomes a new hero; either is then filed by its troop entries.
    void PlacementCard(const std::vector<NetCardInfo>& cardList);
    void PlacementCard(const NetCardInfo& card);
    // Heroes of a lobby snapshot not yet filed join list 0 with only their table index and seq.
    void PlacementCard(const NetLobbyInfo& lobbyInfo);

    void Clear();
    void ClearTroops(NTroopsNo troopNo);
    void ClearCardFlag(NTroopFlagClear flag);
    bool IsNewCardInTroopInven() const;
    // Clears the detail mark of every hero; the argument is kept for the callers and not read.
    void SetDirtyFlag(bool dirty);

    // Lookups search lists 0 to 4, each from the front; the first match wins.
    CardPtr FindCardInst(std::uint64_t cardSeq) const;
    // Nothing for an empty or non-decimal text.
    CardPtr FindCardInst(std::string_view cardSeq) const;
    CardPtr FindCardInst(NTroopsNo troopNo, std::uint64_t cardSeq) const;
    // Text that is no decimal number reads as seq 0.
    CardPtr FindCardInst(NTroopsNo troopNo, std::string_view cardSeq) const;
    // The first hero of that number's list standing in that slot of (type, number).
    CardPtr FindCardInst(TroopType troopType, NTroopsNo troopNo, std::uint8_t cardSlot) const;
    CardPtr FindCardInst(int cardDataIdx) const;
    // Every hero of that table index, each seq once; empty when none.
    CardList FindCardInstList(int cardDataIdx) const;
    CardPtr FindCardInstByGroup(int cardGroup) const;
    CardPtr GetCardInstAt(NTroopsNo troopNo, std::size_t at) const;
    // The live list of that number; null past TroopsNo_4.
    const CardList* GetTroopInfoList(NTroopsNo troopNo) const;

    // The heroes placed in (type, number), in slot order.
    CardList GetDeckCardList(TroopType troopType, NTroopsNo troopNo) const;
    CardList GetDeckCardArray(TroopType troopType, NTroopsNo troopNo) const {
        return GetDeckCardList(troopType, troopNo);
    }
    CardList GetDeckCardArray(TroopType troopType, int troopNo) const {
        return GetDeckCardList(troopType, static_cast<NTroopsNo>(troopNo));
    }
    // The heroes placed in troops 1, 2 and 3 of the type, troop by troop; a hero in two of them comes twice.
    CardList GetDeckCardList(TroopType troopType) const;
    CardList GetDeckCardArray(TroopType troopType) const { return GetDeckCardList(troopType); }
    // The heroes of lists 1 to 3, each seq once, then those of list 0.
    CardList GetDeckCardList() const;
    CardList GetDeckCardListByCardGroup(int cardGroup) const;
    CardList TroopTotalList() const;
    std::size_t TroopTotalCount() const { return TroopTotalList().size(); }
    std::size_t TroopCount(NTroopsNo troopNo) const;
    bool Empty() const;
    bool Empty(NTroopsNo troopNo) const;
    bool EmptyTroop(TroopType troopType) const;
    bool ExistCardGroup(NTroopsNo troopNo, int cardGroup) const;
    bool ExistCardGroup(TroopType troopType, NTroopsNo troopNo, int cardGroup) const;
    // The number of distinct grade-6 heroes, however many lists each stands in.
    int Have6GradeCard() const;
    // Worn items, searched over the heroes of GetDeckCardList(): the item is worn by one of them (same guid
    // and item type); the worn item with that guid, null when none (or for a non-decimal guid).
    bool IsEquipItem(const NItemInstance& item) const;
    std::shared_ptr<NItemInstance> FindItemInst(std::string_view guid) const;
    std::shared_ptr<NItemInstance> FindItemInst(std::uint64_t guid) const;
    // The number of distinct heroes filed.
    std::size_t Count() const { return m_Filed.size(); }

    // Battle power of the player's side: the best deck power among the non-empty troops 1 to 4 of the type;
    // 0 when all are empty.
    std::uint32_t GetBsetBattlePoint(TroopType addTroopType) const;
    // The same with troop addToTroopsNo made of copies of the listed heroes at their listed slots; without a
    // list, the power of that troop alone.
    std::uint32_t GetBsetBattlePoint(const std::vector<NetTroopCardChange>* changes, TroopType troopType,
                                     NTroopsNo addToTroopsNo) const;
    // The same with troop addToTroopsNo as it would be once the hero is placed at that slot (the hero there
    // trading places or leaving, as a real change would; slot 0 takes the hero out); without a hero, the
    // power of that troop alone. The real heroes never change.
    std::uint32_t GetBsetBattlePoint(const CardPtr& addCardInst, TroopType troopType, NTroopsNo addToTroopsNo,
                                     int addDestTroopPos) const;

private:
    struct TroopList {
        CardList cards;
        std::unordered_map<std::uint64_t, CardPtr> bySeq;
    };
    static int ListIndex(NTroopsNo troopNo);
    // Calls step with the index of every list the hero's troop entries file it under (0 without entries).
    template <class Step>
    static void ForEachFiledList(const NCardInstance& hero, Step step);
    void Join(std::size_t list, const CardPtr& hero);
    void Remove(std::size_t list, const NCardInstance* hero);

    std::array<TroopList, kListCount> m_TroopInfoList;
    // Per seq, the number of lists it stands in.
    std::unordered_map<std::uint64_t, int> m_Filed;
};
