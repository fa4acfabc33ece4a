/*
 * Implements the searches and edits on a hero's optional troop and skill lists. The methods
 * combine two helpers, FindIn and RemoveFirst, with small matchers that pick an entry by type, by
 * type and number, or by skill. An absent list is searched as if it were empty and is created only
 * when an entry is to be added. Returned pointers refer into the lists, so adding or removing
 * entries can invalidate them.
 */
#include "client/wire/NetCardInfo.h"

#include <algorithm>

namespace {

template <class List, class Match>
auto FindIn(List& list, Match match) -> decltype(&(*list)[0]) {
    if (!list) {
        return nullptr;
    }
    auto found = std::find_if(list->begin(), list->end(), match);
    return found == list->end() ? nullptr : &*found;
}

// Removes one match at most. A list that loses its last entry stays present but empty, which is
// why Exist_Card_troop_info tests for both.
template <class List, class Match>
void RemoveFirst(List& list, Match match) {
    if (!list) {
        return;
    }
    auto found = std::find_if(list->begin(), list->end(), match);
    if (found != list->end()) {
        list->erase(found);
    }
}

auto OfType(TroopType troopType) {
    return [troopType](const NetCardTroopInfo& info) { return info.troop_type == troopType; };
}

auto OfTypeAndNo(TroopType troopType, NTroopsNo troopsNo) {
    return [troopType, troopsNo](const NetCardTroopInfo& info) {
        return info.troop_type == troopType && info.troop_no == troopsNo;
    };
}

// Skill table ids are positive; a negative key names no skill.
auto OfSkill(std::int64_t key) {
    return [key](const NetCardSkillInfo& info) { return key >= 0 && info.skill_index == key; };
}

}  // namespace

// Entries of type None do not count, so this can be false while Exist_Card_troop_info is true.
bool NetCardInfo::InTroopCheck() const {
    return card_troop_info &&
           std::any_of(card_troop_info->begin(), card_troop_info->end(),
                       [](const auto& info) { return info.troop_type != TroopType::None; });
}

NetCardTroopInfo* NetCardInfo::FindCardTroopInfo(TroopType troopType) {
    return FindIn(card_troop_info, OfType(troopType));
}

NetCardTroopInfo* NetCardInfo::FindCardTroopInfo(TroopType troopType, NTroopsNo troopsNo) {
    return FindIn(card_troop_info, OfTypeAndNo(troopType, troopsNo));
}

NTroopsNo NetCardInfo::GetTroopNo(TroopType troopType) const {
    // The finder exists only in a non-const form; the cast is used for reading alone.
    const NetCardTroopInfo* found = const_cast<NetCardInfo*>(this)->FindCardTroopInfo(troopType);
    return found ? found->troop_no : NTroopsNo::TroopsNo_None;
}

// The answer is either troopsNo itself or TroopsNo_None, which makes this a membership test.
NTroopsNo NetCardInfo::GetTroopNo(TroopType troopType, NTroopsNo troopsNo) const {
    const NetCardTroopInfo* found = const_cast<NetCardInfo*>(this)->FindCardTroopInfo(troopType, troopsNo);
    return found ? found->troop_no : NTroopsNo::TroopsNo_None;
}

// Matches by type alone, so the first entry of that type is renumbered and keeps its slot.
void NetCardInfo::SetTroopNo(TroopType troopType, NTroopsNo troopsNo) {
    NetCardTroopInfo* found = FindCardTroopInfo(troopType);
    if (!found) {
        if (!card_troop_info) {
            card_troop_info.emplace();
        }
        found = &card_troop_info->emplace_back();
        found->troop_type = troopType;
    }
    found->troop_no = troopsNo;
}

// Returns 0 when there is no entry, the same value SetDeckSlotPos treats as no place.
std::uint8_t NetCardInfo::GetDeckSlotPos(TroopType troopType) const {
    const NetCardTroopInfo* found = const_cast<NetCardInfo*>(this)->FindCardTroopInfo(troopType);
    return found ? found->troop_slot : 0;
}

std::uint8_t NetCardInfo::GetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo) const {
    const NetCardTroopInfo* found = const_cast<NetCardInfo*>(this)->FindCardTroopInfo(troopType, troopsNo);
    return found ? found->troop_slot : 0;
}

void NetCardInfo::SetDeckSlotPos(TroopType troopType, NTroopsNo troopsNo, std::uint8_t slot) {
    // Slot 0 is no place in the troop: the hero leaves it, so no entry claims it for that troop.
    if (slot == 0) {
        RemoveCardTroopInfo(troopType, troopsNo);
        return;
    }
    // Matches by type and number, so a hero can hold separate entries for several numbers of one
    // type; SetTroopNo would renumber the first instead.
    NetCardTroopInfo* found = FindCardTroopInfo(troopType, troopsNo);
    if (!found) {
        if (!card_troop_info) {
            card_troop_info.emplace();
        }
        found = &card_troop_info->emplace_back();
        found->troop_type = troopType;
    }
    found->troop_no = troopsNo;
    found->troop_slot = slot;
}

void NetCardInfo::RemoveCardTroopInfo(TroopType troopType) {
    RemoveFirst(card_troop_info, OfType(troopType));
}

void NetCardInfo::RemoveCardTroopInfo(TroopType troopType, NTroopsNo troopsNo) {
    RemoveFirst(card_troop_info, OfTypeAndNo(troopType, troopsNo));
}

bool NetCardInfo::Exist_Card_troop_info() const {
    return card_troop_info && !card_troop_info->empty();
}

NetCardSkillInfo* NetCardInfo::GetNetSkillInfo(std::int64_t data_key) {
    return FindIn(card_skill_info, OfSkill(data_key));
}

void NetCardInfo::AddNetSkillInfo(const NetCardSkillInfo& newSkillInfo) {
    if (!card_skill_info) {
        card_skill_info.emplace();
    }
    if (!GetNetSkillInfo(newSkillInfo.skill_index)) {
        card_skill_info->push_back(newSkillInfo);
    }
}

void NetCardInfo::RemoveNetSkillInfo(std::int64_t data_key) {
    RemoveFirst(card_skill_info, OfSkill(data_key));
}

// Does nothing for a skill the hero lacks. The level is stored in one byte, so callers must stay
// within 0 to 255.
void NetCardInfo::SetSkillLevel(std::int64_t skillIndex, std::int32_t skillLevel) {
    if (NetCardSkillInfo* found = GetNetSkillInfo(skillIndex)) {
        found->skill_level = static_cast<std::uint8_t>(skillLevel);
    }
}
