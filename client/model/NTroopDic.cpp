/*
 * Files the player's heroes into numbered lists and answers searches, deck listings and power
 * ratings from them. Each list keeps its heroes twice, in filing order and indexed by sequence,
 * and m_Filed counts in how many lists a sequence stands; Join, Remove, ClearTroops and Clear keep
 * the three in step. The hero's own record says which lists it belongs to, so a hero has to be
 * withdrawn before its troop entries change and joined again afterwards. The ratings of proposed
 * decks place copies, so trying out a move leaves the filed heroes as they are.
 */
#include "client/model/NTroopDic.h"

#include "client/data/NCardData.h"
#include "client/wire/NetLobbyInfo.h"
#include "client/wire/NetTroopCardChange.h"

#include <algorithm>
#include <optional>
#include <unordered_set>

namespace {

// This is the table row's initial grade, by which Have6GradeCard counts; a hero without a row gets
// 0 and is not counted.
int Grade(const NCardInstance& hero) {
    auto row = NCardInstance::FindCardRow(hero.CardIndex());
    return row ? row->m_InitGrade : 0;
}

// A hero without a table row belongs to no group, whatever group is asked for.
bool InGroup(const NCardInstance& hero, int cardGroup) {
    auto row = NCardInstance::FindCardRow(hero.CardIndex());
    return row && row->m_CardGroup == cardGroup;
}

// The order here is the order in which GetDeckCardList(TroopType) strings the decks together.
constexpr std::array<NTroopsNo, 3> kTroops123 = {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2,
                                                 NTroopsNo::TroopsNo_3};

}  // namespace

// Callers must test for -1 before casting to std::size_t, which would turn it into a huge index.
int NTroopDic::ListIndex(NTroopsNo troopNo) {
    auto index = static_cast<int>(troopNo);
    return index >= 0 && index < static_cast<int>(kListCount) ? index : -1;
}

// The index decides: when the sequence is already in this list, neither the cards nor the count
// change, so filing a hero twice does no harm. The hero must not be null.
void NTroopDic::Join(std::size_t list, const CardPtr& hero) {
    TroopList& troop = m_TroopInfoList[list];
    if (troop.bySeq.emplace(hero->CardSeq(), hero).second) {
        troop.cards.push_back(hero);
        ++m_Filed[hero->CardSeq()];
    }
}

// Looks for this very object, not for its sequence, so passing a copy of a filed hero removes
// nothing.
void NTroopDic::Remove(std::size_t list, const NCardInstance* hero) {
    TroopList& troop = m_TroopInfoList[list];
    auto found = std::find_if(troop.cards.begin(), troop.cards.end(),
                              [hero](const CardPtr& card) { return card.get() == hero; });
    if (found == troop.cards.end()) {
        return;
    }
    troop.cards.erase(found);
    auto indexed = troop.bySeq.find(hero->CardSeq());
    if (indexed != troop.bySeq.end() && indexed->second.get() == hero) {
        troop.bySeq.erase(indexed);
        // The count falls by one for each list left. At zero the entry goes too, so m_Filed names
        // just the sequences that still stand somewhere.
        if (auto filed = m_Filed.find(hero->CardSeq()); filed != m_Filed.end() && --filed->second <= 0) {
            m_Filed.erase(filed);
        }
    }
}

// Runs the step with each list the hero's record names: list 0 when it has no troop info,
// otherwise one call per entry whose number has a list. Two entries with the same number run the
// step twice on one list, which both Join and Remove tolerate.
template <class Step>
void NTroopDic::ForEachFiledList(const NCardInstance& hero, Step step) {
    const NetCardInfo& record = hero.m_NetCardInfo;
    if (!record.Exist_Card_troop_info()) {
        step(std::size_t{0});
        return;
    }
    for (const NetCardTroopInfo& entry : *record.card_troop_info) {
        if (int list = ListIndex(entry.troop_no); list >= 0) {
            step(static_cast<std::size_t>(list));
        }
    }
}

void NTroopDic::TroopJoin(const CardPtr& hero) {
    if (hero) {
        ForEachFiledList(*hero, [&](std::size_t list) { Join(list, hero); });
    }
}

// Goes by the record's current entries and does not search the other lists. If the entries changed
// after TroopJoin, the hero would stay behind in its old lists.
void NTroopDic::Withdraw(const NCardInstance* hero) {
    if (hero) {
        ForEachFiledList(*hero, [&](std::size_t list) { Remove(list, hero); });
    }
}

// Takes the hero out of the one named list, provided its record has an entry for that number. A
// hero without troop info stands in list 0 and leaves that, whatever number is given.
void NTroopDic::Withdraw(const NCardInstance* hero, NTroopsNo troopNo) {
    if (!hero) {
        return;
    }
    const NetCardInfo& record = hero->m_NetCardInfo;
    if (!record.Exist_Card_troop_info()) {
        Remove(0, hero);
        return;
    }
    const auto& entries = *record.card_troop_info;
    bool listed = std::any_of(entries.begin(), entries.end(),
                              [troopNo](const NetCardTroopInfo& entry) { return entry.troop_no == troopNo; });
    if (int list = ListIndex(troopNo); listed && list >= 0) {
        Remove(static_cast<std::size_t>(list), hero);
    }
}

void NTroopDic::Withdraw(const std::vector<std::uint64_t>& cardSeqList) {
    for (std::uint64_t seq : cardSeqList) {
        Withdraw(seq);
    }
}

// Three cases, told apart by sequence: an unknown hero is built from the record, a known one with
// DirtyFlag set is updated and refiled, and a known one without it keeps its data. In the last
// case TroopJoin finds it already filed and adds nothing.
void NTroopDic::PlacementCard(const std::vector<NetCardInfo>& cardList) {
    for (const NetCardInfo& record : cardList) {
        CardPtr hero = FindCardInst(record.card_seq);
        if (!hero) {
            hero = std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(record));
        } else if (hero->DirtyFlag) {
            // A hero whose details are still missing takes the fresher record; the troop entries may have
            // changed with it, so it is refiled under the new ones.
            Withdraw(hero.get());
            // Withdraw has to come before this line because it finds the old lists through the old
            // troop entries. The local pointer keeps the hero alive while no list holds it.
            hero->SetBaseInfo(NCardInfo::ConverToNCardInfo(record));
        }
        TroopJoin(hero);
    }
}

void NTroopDic::PlacementCard(const NetCardInfo& card) {
    PlacementCard(std::vector<NetCardInfo>{card});
}

void NTroopDic::PlacementCard(const NetLobbyInfo& lobbyInfo) {
    for (const NetCardInfo& card : lobbyInfo.LobbyCardList) {
        if (FindCardInst(card.card_seq)) {
            continue;
        }
        // Only the index and the sequence are taken from the lobby's record; its other fields are
        // not carried into the hero. Heroes already filed are left untouched, so fuller data is
        // not overwritten.
        NetCardInfo record(card.card_index);
        record.card_seq = card.card_seq;
        TroopJoin(std::make_shared<NCardInstance>(NCardInstance::FromNetCardInfo(std::move(record))));
    }
}

void NTroopDic::Clear() {
    for (TroopList& troop : m_TroopInfoList) {
        troop.cards.clear();
        troop.bySeq.clear();
    }
    // The counts must go with the lists, or they would speak for heroes that no list holds.
    m_Filed.clear();
}

void NTroopDic::ClearTroops(NTroopsNo troopNo) {
    int list = ListIndex(troopNo);
    if (list < 0) {
        return;
    }
    TroopList& troop = m_TroopInfoList[static_cast<std::size_t>(list)];
    // The counts are lowered first because the sequences come from bySeq, which is emptied below.
    // A hero in troops 1 and 2 goes from 2 to 1 and stays counted; one that stood only here
    // reaches 0 and is dropped. The heroes' own records keep their troop entries.
    for (const auto& [seq, hero] : troop.bySeq) {
        if (auto filed = m_Filed.find(seq); filed != m_Filed.end() && --filed->second <= 0) {
            m_Filed.erase(filed);
        }
    }
    troop.cards.clear();
    troop.bySeq.clear();
}

// A hero in several lists is visited once for each, which is harmless since the same constants are
// written again.
void NTroopDic::ClearCardFlag(NTroopFlagClear flag) {
    for (TroopList& troop : m_TroopInfoList) {
        for (const CardPtr& hero : troop.cards) {
            if (flag == NTroopFlagClear::NewMark) {
                hero->newCard = false;
            } else if (flag == NTroopFlagClear::SendGuild) {
                hero->m_NetCardInfo.card_guild_troop = 0;
                hero->m_NetCardInfo.card_guild_training = 0;
            }
        }
    }
}

bool NTroopDic::IsNewCardInTroopInven() const {
    return std::any_of(m_TroopInfoList.begin(), m_TroopInfoList.end(), [](const TroopList& troop) {
        return std::any_of(troop.cards.begin(), troop.cards.end(),
                           [](const CardPtr& hero) { return hero->newCard; });
    });
}

// Once the flag is down, PlacementCard no longer replaces these heroes' data when another record
// for them arrives.
void NTroopDic::SetDirtyFlag(bool /*dirty*/) {
    for (TroopList& troop : m_TroopInfoList) {
        for (const CardPtr& hero : troop.cards) {
            hero->DirtyFlag = false;
        }
    }
}

// TroopJoin files the same shared object in each of a hero's lists, so the first hit will do.
NTroopDic::CardPtr NTroopDic::FindCardInst(std::uint64_t cardSeq) const {
    for (const TroopList& troop : m_TroopInfoList) {
        if (auto found = troop.bySeq.find(cardSeq); found != troop.bySeq.end()) {
            return found->second;
        }
    }
    return nullptr;
}

// Text that ParseGuid cannot read gives null without a search.
NTroopDic::CardPtr NTroopDic::FindCardInst(std::string_view cardSeq) const {
    std::optional<std::uint64_t> seq = NCardInstance::ParseGuid(cardSeq);
    return seq ? FindCardInst(*seq) : nullptr;
}

NTroopDic::CardPtr NTroopDic::FindCardInst(NTroopsNo troopNo, std::uint64_t cardSeq) const {
    // This call serves as the range check: a non-null result proves that troopNo is a valid index
    // for the array access below.
    const CardList* list = GetTroopInfoList(troopNo);
    if (!list) {
        return nullptr;
    }
    const auto& bySeq = m_TroopInfoList[static_cast<std::size_t>(troopNo)].bySeq;
    auto found = bySeq.find(cardSeq);
    return found == bySeq.end() ? nullptr : found->second;
}

NTroopDic::CardPtr NTroopDic::FindCardInst(NTroopsNo troopNo, std::string_view cardSeq) const {
    return FindCardInst(troopNo, NCardInstance::ParseGuid(cardSeq).value_or(0));
}

// Slot 0 means not placed, so asking for it yields the first hero of the list that has no place in
// this type's deck.
NTroopDic::CardPtr NTroopDic::FindCardInst(TroopType troopType, NTroopsNo troopNo,
                                           std::uint8_t cardSlot) const {
    const CardList* list = GetTroopInfoList(troopNo);
    if (!list) {
        return nullptr;
    }
    auto found = std::find_if(list->begin(), list->end(), [&](const CardPtr& hero) {
        return hero->GetDeckSlotPos(troopType, troopNo) == cardSlot;
    });
    return found == list->end() ? nullptr : *found;
}

// Searches by table index, not by sequence. The argument's type picks the overload: an int lands
// here, a std::uint64_t in the search by sequence. Of several heroes with the same index, the one
// in the lowest list wins, then the one filed first.
NTroopDic::CardPtr NTroopDic::FindCardInst(int cardDataIdx) const {
    for (const TroopList& troop : m_TroopInfoList) {
        for (const CardPtr& hero : troop.cards) {
            if (static_cast<int>(hero->CardIndex()) == cardDataIdx) {
                return hero;
            }
        }
    }
    return nullptr;
}

// Heroes are told apart by sequence, so two heroes of the same index are both returned, while one
// hero filed in two lists is returned once.
NTroopDic::CardList NTroopDic::FindCardInstList(int cardDataIdx) const {
    CardList found;
    std::unordered_set<std::uint64_t> seen;
    for (const TroopList& troop : m_TroopInfoList) {
        for (const CardPtr& hero : troop.cards) {
            if (static_cast<int>(hero->CardIndex()) == cardDataIdx && seen.insert(hero->CardSeq()).second) {
                found.push_back(hero);
            }
        }
    }
    return found;
}

// List 0 is searched first here, whereas GetDeckCardListByCardGroup puts it last, so the two can
// lead with different heroes of a group.
NTroopDic::CardPtr NTroopDic::FindCardInstByGroup(int cardGroup) const {
    for (const TroopList& troop : m_TroopInfoList) {
        for (const CardPtr& hero : troop.cards) {
            if (InGroup(*hero, cardGroup)) {
                return hero;
            }
        }
    }
    return nullptr;
}

NTroopDic::CardPtr NTroopDic::GetCardInstAt(NTroopsNo troopNo, std::size_t at) const {
    const CardList* list = GetTroopInfoList(troopNo);
    return list && at < list->size() ? (*list)[at] : nullptr;
}

// Hands out the live list, not a copy. Filing or withdrawing heroes while walking it invalidates
// the caller's iterators; callers that change the lists should copy it first.
const NTroopDic::CardList* NTroopDic::GetTroopInfoList(NTroopsNo troopNo) const {
    int list = ListIndex(troopNo);
    return list < 0 ? nullptr : &m_TroopInfoList[static_cast<std::size_t>(list)].cards;
}

// Leaves out heroes at slot 0 and orders the rest by slot: slots 3, 0, 1 in filing order come back
// as 1, 3. The stable sort keeps the filing order where slots are equal.
NTroopDic::CardList NTroopDic::GetDeckCardList(TroopType troopType, NTroopsNo troopNo) const {
    CardList deck;
    const CardList* list = GetTroopInfoList(troopNo);
    if (!list) {
        return deck;
    }
    for (const CardPtr& hero : *list) {
        if (hero->GetDeckSlotPos(troopType, troopNo) != 0) {
            deck.push_back(hero);
        }
    }
    std::stable_sort(deck.begin(), deck.end(), [&](const CardPtr& a, const CardPtr& b) {
        return a->GetDeckSlotPos(troopType, troopNo) < b->GetDeckSlotPos(troopType, troopNo);
    });
    return deck;
}

// The decks are joined without a check for repeats, so a hero placed in two of the three troops
// appears twice.
NTroopDic::CardList NTroopDic::GetDeckCardList(TroopType troopType) const {
    CardList decks;
    for (NTroopsNo number : kTroops123) {
        CardList deck = GetDeckCardList(troopType, number);
        decks.insert(decks.end(), deck.begin(), deck.end());
    }
    return decks;
}

// Troops 1 to 3 come first, then list 0. IsEquipItem and both FindItemInst searches walk this
// order, so a wearer in a troop is met before one in list 0.
NTroopDic::CardList NTroopDic::GetDeckCardList() const {
    CardList heroes = TroopTotalList();
    const CardList& free = m_TroopInfoList[0].cards;
    heroes.insert(heroes.end(), free.begin(), free.end());
    return heroes;
}

NTroopDic::CardList NTroopDic::GetDeckCardListByCardGroup(int cardGroup) const {
    CardList heroes;
    std::unordered_set<std::uint64_t> seen;
    // Troop heroes come ahead of those in list 0, and a hero in troops 1 and 3 keeps its place
    // from troop 1.
    for (std::size_t list : {1u, 2u, 3u, 0u}) {
        for (const CardPtr& hero : m_TroopInfoList[list].cards) {
            if (InGroup(*hero, cardGroup) && seen.insert(hero->CardSeq()).second) {
                heroes.push_back(hero);
            }
        }
    }
    return heroes;
}

// Covers troops 1 to 3 regardless of deck slots: a hero counts by being filed there, and once even
// when it stands in several.
NTroopDic::CardList NTroopDic::TroopTotalList() const {
    CardList heroes;
    std::unordered_set<std::uint64_t> seen;
    for (std::size_t list : {1u, 2u, 3u}) {
        for (const CardPtr& hero : m_TroopInfoList[list].cards) {
            if (seen.insert(hero->CardSeq()).second) {
                heroes.push_back(hero);
            }
        }
    }
    return heroes;
}

std::size_t NTroopDic::TroopCount(NTroopsNo troopNo) const {
    const CardList* list = GetTroopInfoList(troopNo);
    return list ? list->size() : 0;
}

bool NTroopDic::Empty() const {
    return std::all_of(m_TroopInfoList.begin(), m_TroopInfoList.end(),
                       [](const TroopList& troop) { return troop.cards.empty(); });
}

// A number without a list answers false, the same as a troop with heroes, so false does not prove
// that anyone is there.
bool NTroopDic::Empty(NTroopsNo troopNo) const {
    const CardList* list = GetTroopInfoList(troopNo);
    return list && list->empty();
}

// Asks for a deck slot of this type in the records of all lists but 0. Heroes filed in a troop
// without such a slot do not count, so the result can be true while the lists are full.
bool NTroopDic::EmptyTroop(TroopType troopType) const {
    for (std::size_t list = 1; list < kListCount; ++list) {
        for (const CardPtr& hero : m_TroopInfoList[list].cards) {
            if (hero->m_NetCardInfo.GetDeckSlotPos(troopType) != 0) {
                return false;
            }
        }
    }
    return true;
}

// Looks at every hero filed under the number, placed or not; the overload with a troop type looks
// only at heroes with a slot in that type's deck.
bool NTroopDic::ExistCardGroup(NTroopsNo troopNo, int cardGroup) const {
    const CardList* list = GetTroopInfoList(troopNo);
    return list && std::any_of(list->begin(), list->end(),
                               [cardGroup](const CardPtr& hero) { return InGroup(*hero, cardGroup); });
}

bool NTroopDic::ExistCardGroup(TroopType troopType, NTroopsNo troopNo, int cardGroup) const {
    CardList deck = GetDeckCardList(troopType, troopNo);
    return std::any_of(deck.begin(), deck.end(),
                       [cardGroup](const CardPtr& hero) { return InGroup(*hero, cardGroup); });
}

int NTroopDic::Have6GradeCard() const {
    // A hero in two troops of different numbers stands in two lists; it is still one hero.
    std::unordered_set<std::uint64_t> seen;
    for (const TroopList& troop : m_TroopInfoList) {
        for (const CardPtr& hero : troop.cards) {
            if (Grade(*hero) == 6) {
                seen.insert(hero->CardSeq());
            }
        }
    }
    return static_cast<int>(seen.size());
}

bool NTroopDic::IsEquipItem(const NItemInstance& item) const {
    for (const CardPtr& hero : GetDeckCardList()) {
        std::shared_ptr<NItemInstance> worn = hero->GetEquipItemByGuid(item.ItemGuid());
        // The guid alone is not enough: a worn item with the same guid but another item type does
        // not count, and the search goes on to the next hero.
        if (worn && worn->GetItemType() == item.GetItemType()) {
            return true;
        }
    }
    return false;
}

std::shared_ptr<NItemInstance> NTroopDic::FindItemInst(std::string_view guid) const {
    for (const CardPtr& hero : GetDeckCardList()) {
        if (std::shared_ptr<NItemInstance> worn = hero->GetEquipItemByGuid(guid)) {
            return worn;
        }
    }
    return nullptr;
}

std::shared_ptr<NItemInstance> NTroopDic::FindItemInst(std::uint64_t guid) const {
    for (const CardPtr& hero : GetDeckCardList()) {
        if (std::shared_ptr<NItemInstance> worn = hero->FindEquipItem(guid)) {
            return worn;
        }
    }
    return nullptr;
}

// Without a query set the power is 0. A negative result also becomes 0, since the cast would
// otherwise turn it into a huge unsigned number.
std::uint32_t NTroopDic::DeckBattlePower(const CardList& deck) {
    const int power = sm_DeckBattleAbilityQuery ? sm_DeckBattleAbilityQuery(deck) : 0;
    return power > 0 ? static_cast<std::uint32_t>(power) : 0u;
}

namespace {

// The ratings cover one troop more than kTroops123, which the deck listings use.
constexpr NTroopsNo kTroops1234[] = {NTroopsNo::TroopsNo_1, NTroopsNo::TroopsNo_2, NTroopsNo::TroopsNo_3,
                                     NTroopsNo::TroopsNo_4};

// A copy of the hero standing at that slot of the troop; the real hero keeps its own record.
NTroopDic::CardPtr PlacedCopy(const NCardInstance& hero, TroopType type, NTroopsNo no, std::uint8_t slot) {
    auto copy = std::make_shared<NCardInstance>(hero);
    copy->SetDeckSlotPos(type, no, slot);
    return copy;
}

// The best power over troops 1 to 4 of the type, troop `proposedNo` rated as `proposed` instead of as it
// stands; only non-empty troops are rated.
std::uint32_t BestPower(const NTroopDic& heroes, TroopType type, NTroopsNo proposedNo,
                        const NTroopDic::CardList* proposed) {
    std::uint32_t best = 0;
    for (NTroopsNo no : kTroops1234) {
        // An empty proposal takes its troop out of the comparison. With troops rated 500, 800,
        // none and 300, a proposal rated 900 for troop 1 gives 900, and an empty one gives 800. If
        // no troop has heroes the result stays 0.
        const NTroopDic::CardList deck =
            proposed && no == proposedNo ? *proposed : heroes.GetDeckCardArray(type, no);
        if (!deck.empty()) {
            best = std::max(best, NTroopDic::DeckBattlePower(deck));
        }
    }
    return best;
}

}  // namespace

std::uint32_t NTroopDic::GetBsetBattlePoint(TroopType addTroopType) const {
    // The null proposal is what leaves each troop rated as it stands.
    return BestPower(*this, addTroopType, NTroopsNo::TroopsNo_None, nullptr);
}

// Without a change list this rates the named troop alone, not the best of all. With one, the
// proposed deck is built from the listed heroes only: those standing in the troop but not listed
// take no part, and sequences that are not filed are skipped.
std::uint32_t NTroopDic::GetBsetBattlePoint(const std::vector<NetTroopCardChange>* changes,
                                            TroopType troopType, NTroopsNo addToTroopsNo) const {
    if (!changes) {
        return DeckBattlePower(GetDeckCardArray(troopType, addToTroopsNo));
    }
    CardList proposed;
    for (const NetTroopCardChange& change : *changes) {
        if (CardPtr hero = FindCardInst(change.src_card_seq)) {
            proposed.push_back(PlacedCopy(*hero, troopType, addToTroopsNo, change.dest_troop_pos));
        }
    }
    return BestPower(*this, troopType, addToTroopsNo, &proposed);
}

// Rates the moving of one hero before it is made; destination 0 means taking it out. With A at
// slot 1 and B at slot 2, moving A to 2 gives A at 2 and B at 1, while bringing C in from outside
// to 2 gives C at 2, A at 1 and B gone.
std::uint32_t NTroopDic::GetBsetBattlePoint(const CardPtr& addCardInst, TroopType troopType,
                                            NTroopsNo addToTroopsNo, int addDestTroopPos) const {
    const CardList current = GetDeckCardArray(troopType, addToTroopsNo);
    // Without a hero there is no move to try, so the answer is the named troop's own power and not
    // the best over the troops.
    if (!addCardInst) {
        return DeckBattlePower(current);
    }
    // Clamping before the cast keeps the slot from wrapping: 300 becomes 255 instead of 44, and a
    // negative position becomes 0, which means removal.
    const auto dest = static_cast<std::uint8_t>(std::clamp(addDestTroopPos, 0, 255));
    CardList proposed;
    if (current.empty()) {
        // Removing from an empty troop leaves the proposal empty, and BestPower then passes over
        // that troop.
        if (dest != 0) {
            proposed.push_back(PlacedCopy(*addCardInst, troopType, addToTroopsNo, dest));
        }
    } else if (dest == 0) {
        for (const CardPtr& hero : current) {
            // Compared by object, not by sequence, so a copy of the hero would not be recognised
            // as the one to leave out.
            if (hero != addCardInst) {
                proposed.push_back(hero);
            }
        }
    } else {
        // A slot of 0 marks a hero from outside this deck, and the branches below depend on it.
        const std::uint8_t from = addCardInst->GetDeckSlotPos(troopType, addToTroopsNo);
        proposed.push_back(PlacedCopy(*addCardInst, troopType, addToTroopsNo, dest));
        for (const CardPtr& hero : current) {
            const std::uint8_t at = hero->GetDeckSlotPos(troopType, addToTroopsNo);
            if (at == dest) {
                // The hero standing at the destination trades places, or leaves for one from outside.
                if (from != 0) {
                    proposed.push_back(PlacedCopy(*hero, troopType, addToTroopsNo, from));
                }
            } else if (from == 0 || at != from) {
                // The moved hero's old entry, found at its former slot, is left out because the
                // copy at the destination already stands for it. For a hero from outside there is
                // no such entry, and everyone away from the destination stays.
                proposed.push_back(hero);
            }
        }
    }
    // The other troops still compete: if troop 2 rates 800 and the move lifts troop 1 from 500 to
    // 600, the answer stays 800.
    return BestPower(*this, troopType, addToTroopsNo, &proposed);
}
