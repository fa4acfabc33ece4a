/*
 * Holds and edits the macro steps of each troop, with ListOf as the one place that maps a troop
 * type and number to a list. Loading, reading, matching and removal all go through it and take
 * null to mean a troop without macros. An unset optional is a separate state, a list not made yet:
 * loading and GetSkillMacro create it, while matching and removal leave it unset.
 */
#include "client/model/NSkillMacroInven.h"

#include "client/data/NCardData.h"

#include <algorithm>
#include <unordered_set>

namespace {

// The hero's group from its table row; none without a table manager or a row.
std::optional<int> CardGroupOf(const NCardInstance& hero) {
    std::shared_ptr<const NCardData> row = NCardInstance::FindCardRow(hero.CardIndex());
    return row ? std::optional<int>(row->m_CardGroup) : std::nullopt;
}

}  // namespace

// The number matters for Troop_Base alone; the other listed types ignore it. Callers have two
// things to test: the pointer itself and whether the optional behind it is set.
std::optional<NSkillMacroInven::MacroList>* NSkillMacroInven::ListOf(TroopType type, NTroopsNo no) {
    switch (type) {
        case TroopType::Troop_Base:
            switch (no) {
                case NTroopsNo::TroopsNo_1:
                    return &m_AdvSkillMacroInfoList1;
                case NTroopsNo::TroopsNo_2:
                    return &m_AdvSkillMacroInfoList2;
                case NTroopsNo::TroopsNo_3:
                    return &m_AdvSkillMacroInfoList3;
                default:
                    return nullptr;
            }
        case TroopType::Troop_Pvp:
            return &m_PvpSkillMacroInfoList;
        case TroopType::Troop_Raid:
            return &m_RaidSkillMacroInfoList;
        case TroopType::Troop_DeathTemple:
            return &m_DeathTempleSkillMacroInfoList;
        case TroopType::Troop_RoadTrial:
            return &m_RoadSkillMacroInfoList;
        case TroopType::Troop_GuildWar:
            return &m_GuildWarSkillMacroInfoList;
        case TroopType::Troop_Tower:
            return &m_TowerSkillMacroInfoList;
        case TroopType::Troop_Dragon:
            return &m_DragonSkillMacroInfoList;
        case TroopType::Troop_Arena:
            return &m_ArenaSkillMacroInfoList;
        default:
            return nullptr;
    }
}

void NSkillMacroInven::LoadSkillMacro(const std::vector<NetSkillMacroData>& list) {
    for (const NetSkillMacroData& data : list) {
        std::optional<MacroList>* target = ListOf(data.troopType, data.troopsNo);
        if (!target) {
            continue;
        }
        if (!*target) {
            target->emplace();
        }
        (*target)->insert((*target)->end(), data.skillmacro_info_list.begin(),
                          data.skillmacro_info_list.end());
    }
    // Lowered even when the reply held no usable entry, so an account without macros counts as
    // loaded too.
    m_DirtySkillMacro = false;
}

NSkillMacroInven::MacroList* NSkillMacroInven::GetSkillMacro(TroopType type, NTroopsNo no) {
    std::optional<MacroList>* list = ListOf(type, no);
    if (!list) {
        return nullptr;
    }
    if (!*list) {
        list->emplace();
    }
    // The pointer leads into this object and dangles once Clear has dropped the list.
    return &**list;
}

void NSkillMacroInven::MatchSkillMacro(const NTroopDic::CardList* deckList, TroopType type, NTroopsNo no) {
    std::optional<MacroList>* list = ListOf(type, no);
    if (!deckList || !list || !*list || (*list)->empty()) {
        return;
    }
    std::unordered_set<int> inDeck;
    for (const NTroopDic::CardPtr& hero : *deckList) {
        if (hero) {
            // A hero without a table row adds no group, so it keeps no steps in the list.
            if (std::optional<int> group = CardGroupOf(*hero)) {
                inDeck.insert(*group);
            }
        }
    }
    // With groups 10 and 12 in the deck, steps for 10, 11, 10 become 10, 10: order and repeats
    // survive.
    std::erase_if(**list, [&](const NetSkillMacroInfo& step) { return !inDeck.contains(step.card_group); });
}

void NSkillMacroInven::RemoveSkillMacro(TroopType type, NTroopsNo no, int cardGroup) {
    std::optional<MacroList>* list = ListOf(type, no);
    if (!list || !*list) {
        return;
    }
    auto step = std::ranges::find(**list, cardGroup, &NetSkillMacroInfo::card_group);
    if (step != (*list)->end()) {
        (*list)->erase(step);
    }
}

// Assigning a fresh object also covers fields added later.
void NSkillMacroInven::Clear() {
    *this = NSkillMacroInven();
}
