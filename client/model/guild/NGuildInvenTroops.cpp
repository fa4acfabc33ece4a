// The heroes members lent to the guild, the player's own lent heroes, and the own castle's gate troops
// rebuilt from the pool.
#include "client/base/NEncoder.h"
#include "client/data/NConstantsCS.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/guild/NGuildInven.h"

#include <algorithm>
#include <cctype>

namespace {

// Notes a card sequence number once, in the order first touched.
void NoteOnce(std::vector<std::uint64_t>& noted, std::uint64_t seq) {
    // A linear search keeps the order of first touch, which a set would lose.
    if (std::ranges::find(noted, seq) == noted.end()) {
        noted.push_back(seq);
    }
}

// Runs after the rebuild is complete, so listeners find each hero in its final place.
void RedrawNoted(const std::vector<std::uint64_t>& noted) {
    for (const std::uint64_t seq : noted) {
        NGuildInven::sm_OnSendTroopChanged.Run(seq);
    }
}

constexpr NTroopsNo GateTroop(int gate) {
    return static_cast<NTroopsNo>(gate);
}

}  // namespace

void NGuildInven::Push_GuildSendTroopsList(const std::vector<NetGuildCardInfo>& infos) {
    for (const NetGuildCardInfo& info : infos) {
        Push_GuildSendTroopsList(info);
    }
}

// Builds a hero from the server's record and adds it to the pool. A hero already there is left
// untouched, so newer values for it are taken only after it has been popped.
void NGuildInven::Push_GuildSendTroopsList(const NetGuildCardInfo& info) {
    if (Find_CardInst_InSendTroops(info.card_seq)) {
        return;
    }
    NCardInfo record(info.card_index);
    record.user_seq = info.user_seq;
    record.card_seq = info.card_seq;
    record.card_exp = info.card_exp;
    record.costume_index = info.costume;
    record.card_enhance_point = info.card_enhance_point;
    record.card_transcendence = info.card_transcendence;
    record.card_heir_level = info.card_heir_level;
    // The record's own troop type is not read: a placed pool hero always stands at a gate.
    if (info.troop_slot_pos != 0) {
        record.SetDeckSlotPos(TroopType::Troop_GuildGate, info.troop_num, info.troop_slot_pos);
    }
    // The record is moved into the hero here, so everything it is to carry must be set before this
    // step.
    auto hero = std::make_shared<NCardInstance>(std::move(record));
    hero->Owner_NickName = info.nick_name;
    // The guild hero detail asks for the full record (items, skills) of a hero so marked.
    hero->DirtyFlag = true;
    _SendTroops.push_back(std::move(hero));
}

void NGuildInven::Pop_GuildSendTroopsList(std::uint64_t seq) {
    // Null entries in the pool are tolerated and skipped. An unknown sequence changes nothing.
    auto found = std::ranges::find_if(
        _SendTroops, [seq](const NTroopDic::CardPtr& hero) { return hero && hero->CardSeq() == seq; });
    if (found != _SendTroops.end()) {
        _SendTroops.erase(found);
    }
}

NTroopDic::CardPtr NGuildInven::Find_CardInst_InSendTroops(std::uint64_t seq) const {
    auto found = std::ranges::find_if(
        _SendTroops, [seq](const NTroopDic::CardPtr& hero) { return hero && hero->CardSeq() == seq; });
    return found == _SendTroops.end() ? nullptr : *found;
}

NTroopDic::CardPtr NGuildInven::Find_CardInst(std::string_view seq) const {
    // Only a non-empty run of digits is parsed, so an empty text, a sign or a space gives no hero.
    // The cast is needed because isdigit is undefined for negative char values.
    const bool decimal = !seq.empty() && std::ranges::all_of(seq, [](char c) {
        return std::isdigit(static_cast<unsigned char>(c)) != 0;
    });
    return decimal ? Find_CardInst_InSendTroops(NEncoder::StrToULong(seq)) : nullptr;
}

bool NGuildInven::Push_MySendTroops(std::uint64_t seq) {
    // Zero is refused as no hero, and a sequence is held once. False means the list did not
    // change.
    if (seq == 0 || std::ranges::find(_MySendTroops, seq) != _MySendTroops.end()) {
        return false;
    }
    _MySendTroops.push_back(seq);
    return true;
}

bool NGuildInven::Push_MySendTroops(const std::vector<std::uint64_t>& seqs) {
    // Duplicates and zeros are skipped one by one by the single push; the result is true whatever
    // was added.
    for (const std::uint64_t seq : seqs) {
        Push_MySendTroops(seq);
    }
    return true;
}

bool NGuildInven::Pop_MySendTroops(std::uint64_t seq) {
    auto found = std::ranges::find(_MySendTroops, seq);
    if (found == _MySendTroops.end()) {
        return false;
    }
    _MySendTroops.erase(found);
    // The hero's own mark is cleared along with the entry, as Update_MySendTroops rebuilds the
    // list from these marks and would otherwise bring the hero back.
    if (NTroopDic::CardPtr hero = NCardTroopInven::TroopDic().FindCardInst(seq)) {
        hero->SetIsSendTroop(false);
    }
    return true;
}

// Rebuilds the list from the marks on the player's heroes; sequences pushed without a marked hero
// are lost.
void NGuildInven::Update_MySendTroops() {
    _MySendTroops.clear();
    for (const NTroopDic::CardPtr& hero : NCardTroopInven::TroopDic().GetDeckCardList()) {
        if (hero && hero->IsSendTroop()) {
            Push_MySendTroops(hero->CardSeq());
        }
    }
}

void NGuildInven::RefreshTroopDicBySimpleInfo(NGuildGate gate,
                                              const std::vector<NetGuildTroopSimpleInfo>& simple) {
    NGuildInstance* own = MyGuildInst();
    NGuildCastleInstance* castle = own ? own->GuildCastleInst.get() : nullptr;
    const int gateNo = static_cast<int>(gate);
    // The entries carry no full hero records, so they can be resolved only against the pool; while
    // that is marked stale the gate stays as it is. Gates outside 1 to 4 are ignored.
    if (!castle || m_Dirty_GuildSendTroopsList || gateNo < 1 || gateNo > 4) {
        return;
    }
    const NTroopsNo troop = GateTroop(gateNo);
    castle->RemoveTroopSimple(troop);
    std::vector<std::uint64_t> noted;
    NTroopDic& heroes = castle->TroopDic;
    // Must come before ClearTroops, while the dictionary can still tell who stood at the gate.
    // Heroes that leave are noted too, so that their display is refreshed.
    for (const NTroopDic::CardPtr& held : heroes.GetDeckCardList(TroopType::Troop_GuildGate, troop)) {
        held->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_GuildGate);
        NoteOnce(noted, held->CardSeq());
    }
    heroes.ClearTroops(troop);
    for (const NetGuildTroopSimpleInfo& entry : simple) {
        NTroopDic::CardPtr hero = Find_CardInst_InSendTroops(entry.card_seq);
        // A hero missing from the pool gets neither a place in the dictionary nor a slot entry.
        if (!hero) {
            continue;
        }
        // Only this gate was cleared, so the hero may still stand at another one. It is withdrawn
        // and its old gate place removed before the new place is set and it joins again.
        heroes.Withdraw(hero->CardSeq());
        hero->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_GuildGate);
        hero->SetDeckSlotPos(TroopType::Troop_GuildGate, entry.troop_num, entry.troop_slot_pos);
        heroes.TroopJoin(hero);
        castle->UpdateTroopSimple(entry.troop_num, entry.troop_slot_pos, static_cast<int>(entry.card_index),
                                  entry.card_seq);
        NoteOnce(noted, entry.card_seq);
    }
    // A hero that left the gate and came back was noted once, so it is redrawn once.
    RedrawNoted(noted);
}

// Rebuilds all gates from one list, where RefreshTroopDicBySimpleInfo rebuilds a single gate.
// Every gate is emptied before any hero is placed, so one moving from gate 3 to gate 1 is gone
// from 3 before it joins 1.
void NGuildInven::RefreshTroopDicByInOut(const std::vector<NetGuildTroopInfo>& guild_troop_list) {
    NGuildInstance* own = MyGuildInst();
    NGuildCastleInstance* castle = own ? own->GuildCastleInst.get() : nullptr;
    if (!castle || m_Dirty_GuildSendTroopsList) {
        return;
    }
    std::vector<std::uint64_t> noted;
    NTroopDic& heroes = castle->TroopDic;
    for (int gate = 1; gate <= NConstantsCS::GuildSetting::GuildGateMax; ++gate) {
        const NTroopsNo troop = GateTroop(gate);
        // The heroes are read before the troop is cleared, since their gate places must be removed
        // and their sequences noted.
        const NTroopDic::CardList held = heroes.GetDeckCardList(TroopType::Troop_GuildGate, troop);
        // A troop that holds no heroes keeps its slot entries.
        if (held.empty()) {
            continue;
        }
        for (const NTroopDic::CardPtr& hero : held) {
            hero->BaseInfo().RemoveCardTroopInfo(TroopType::Troop_GuildGate);
            NoteOnce(noted, hero->CardSeq());
        }
        heroes.ClearTroops(troop);
        castle->RemoveTroopSimple(troop);
    }
    for (const NetGuildTroopInfo& entry : guild_troop_list) {
        NTroopDic::CardPtr hero = Find_CardInst_InSendTroops(entry.card_seq);
        if (!hero) {
            continue;
        }
        // The entry's own troop number chooses the gate. The slot entry takes its card index from
        // the pool hero, unlike the single-gate refresh, which takes it from the server's entry.
        hero->SetDeckSlotPos(TroopType::Troop_GuildGate, entry.troop_num, entry.troop_slot_pos);
        heroes.TroopJoin(hero);
        castle->UpdateTroopSimple(entry.troop_num, entry.troop_slot_pos,
                                  static_cast<int>(hero->m_CardIndex()), entry.card_seq);
        NoteOnce(noted, entry.card_seq);
    }
    RedrawNoted(noted);
}
