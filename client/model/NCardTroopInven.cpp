/*
 * Keeps the player's troop state in static members shared by the whole client and answers
 * questions about it. A login reply fills the formation record and the hero collection, then marks
 * the base troop in use as requested; later calls read or change that state by troop type and
 * troop number. The two numbering systems meet in small helpers that turn a type into a mark row
 * and a number into a bit, and those helpers refuse values out of range. Clear returns the
 * collection, sort order, formations and marks to their empty state, so formation reads give the
 * default until the next login record arrives.
 */
#include "client/model/NCardTroopInven.h"

#include "client/base/NConfigManager.h"
#include "client/model/guild/NGuildInven.h"
#include "client/model/NSessionStores.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// The flag of a troop number; nothing for TroopsNo_Max and beyond.
std::optional<std::uint8_t> DirtyBit(NTroopsNo no) {
    auto value = static_cast<int>(no);
    // Number 4 is the highest with a flag. The shift follows the header's flags: number 2 gives 1
    // << 2 = 4, which is Dirty_TroopsNo_2, and number 4 gives 16, so every result fits in the
    // byte.
    if (value < 0 || value > static_cast<int>(NTroopsNo::TroopsNo_4)) {
        eng::Log::Error("NCardTroopInven: troop number {} has no request mark", value);
        return std::nullopt;
    }
    return static_cast<std::uint8_t>(1u << value);
}

// "No troop" stands for troop 1 wherever a troop must be named.
NTroopsNo FirstWhenNone(NTroopsNo no) {
    return no == NTroopsNo::TroopsNo_None ? NTroopsNo::TroopsNo_1 : no;
}

// The request-mark row of a troop type; nothing for the types without marks.
std::optional<std::size_t> DirtyRow(TroopType type) {
    const auto index = static_cast<std::size_t>(type);
    // With kDirtyTypes at 11 the valid rows are 0 to 10. Index 11 would already lie past the end
    // of sm_Dirtys, so callers index the array only after this check.
    if (static_cast<int>(type) < 0 || index >= NCardTroopInven::kDirtyTypes) {
        return std::nullopt;
    }
    return index;
}

// These are the same eight types to which FormationField gives one byte each, whatever the troop
// number. A type added to the enum counts as multi-troop until it is listed here.
bool SingleTroopType(TroopType type) {
    switch (type) {
        case TroopType::Troop_Pvp:
        case TroopType::Troop_Raid:
        case TroopType::Troop_DeathTemple:
        case TroopType::Troop_RoadTrial:
        case TroopType::Troop_GuildWar:
        case TroopType::Troop_Tower:
        case TroopType::Troop_Dragon:
        case TroopType::Troop_Arena:
            return true;
        default:
            return false;
    }
}

// The formation field of a troop, or none for troops without one of their own.

// The gate formation of the castle (own guild first, then the war's enemy) that holds the hero.
std::optional<NFormationType> GuildGateFormation(std::uint64_t cardSeq) {
    NGuildInven* guilds = NGuildInven::sm_Instance.Get();
    if (!guilds) {
        return std::nullopt;
    }
    // The gate comes from the saved configuration, not from the hero; the hero only decides which
    // castle is asked.
    const auto gate = static_cast<NGuildGate>(NConfigManager::LastGuildGate());
    auto fromCastle = [&](const NGuildInstance* guild) -> std::optional<NFormationType> {
        if (guild && guild->GuildCastleInst && guild->GuildCastleInst->TroopDic.FindCardInst(cardSeq)) {
            return guild->GuildCastleInst->GetDeckCampType(gate);
        }
        return std::nullopt;
    };
    if (auto own = fromCastle(guilds->MyGuildInst())) {
        return own;
    }
    // The result of Find_GuildInst lives until the end of this full expression, so the raw pointer
    // stays valid throughout the lambda call. It must not be stored for later use.
    return fromCastle(guilds->Find_GuildInst(guilds->EnemyGuildSeq()).get());
}

}  // namespace

// The troop number in use of a type: the selected one for the base troops, 1 for the single-troop modes;
// none (logged) for the types without a troop of their own here.
std::optional<NTroopsNo> NCardTroopInven::TroopInUse(TroopType type) {
    if (type == TroopType::Troop_Base) {
        return static_cast<NTroopsNo>(SelectedTroopsNo());
    }
    // This is a range test on the enum's numeric order, so reordering the types between Troop_Pvp
    // and Troop_Arena, or inserting one there, changes what is accepted.
    if (static_cast<int>(type) < static_cast<int>(TroopType::Troop_Pvp) ||
        static_cast<int>(type) > static_cast<int>(TroopType::Troop_Arena)) {
        eng::Log::Error("add implementation coding ( TroopsDetailInfo ). troop type is {}",
                        eng::EnumToString(type));
        return std::nullopt;
    }
    return NTroopsNo::TroopsNo_1;
}

void NCardTroopInven::Clear() {
    sm_TroopDic.Clear();
    sm_SortCardList.clear();
    // The previous account's formations must not show for the next one before its login reply.
    sm_TroopsDisposition.reset();
    ClearDirty();
}

// The two resets look opposite but agree: the flag is true while the inventory is still to load,
// whereas a mark bit is set once a troop has been requested, so zero means unrequested.
void NCardTroopInven::ClearDirty() {
    sm_DirtyFlag = true;
    sm_Dirtys.fill(Dirty_Clear);
}

bool NCardTroopInven::GetDirty(TroopType type, NTroopsNo no) {
    const std::optional<std::size_t> row = DirtyRow(type);
    // A type without a mark row always reads as not yet requested, and so does a number without a
    // flag below.
    if (!row) {
        return true;
    }
    auto bit = DirtyBit(no);
    return !bit || (sm_Dirtys[*row] & *bit) == 0;
}

void NCardTroopInven::SetDirty(TroopType type, NTroopsNo no) {
    no = FirstWhenNone(no);
    const std::optional<std::size_t> row = DirtyRow(type);
    auto bit = DirtyBit(no);
    if (bit && row) {
        // OR keeps the marks of the type's other troops: a row holding 4 for troop 2 becomes 6
        // when troop 1 is marked.
        sm_Dirtys[*row] = static_cast<std::uint8_t>(sm_Dirtys[*row] | *bit);
    }
}

void NCardTroopInven::SetSelectedTroopsNo(int troopsNo) {
    NConfigManager::SetLastDeck(troopsNo);
}

// Reads the saved deck directly and logs nothing; every type other than Troop_Base gets 1,
// including those TroopInUse refuses.
NTroopsNo NCardTroopInven::GetTroopsNo(TroopType type) {
    return type == TroopType::Troop_Base ? static_cast<NTroopsNo>(NConfigManager::LastDeck())
                                         : NTroopsNo::TroopsNo_1;
}

NTroopDic::CardList NCardTroopInven::GetTroop(TroopType type, NTroopsNo& no) {
    // The incoming value of no is ignored and overwritten. Types that TroopInUse refuses fall back
    // to troop 1, as does a base troop number of None.
    no = FirstWhenNone(TroopInUse(type).value_or(NTroopsNo::TroopsNo_1));
    return sm_TroopDic.GetDeckCardList(type, no);
}

void NCardTroopInven::ApplyLogin(const std::optional<NetTroopsDisposition>& troops,
                                 const std::vector<NetCardInfo>& cards) {
    // A reply without formations leaves the stored record as it was.
    if (troops) {
        Organized(*troops);
    }
    sm_TroopDic.PlacementCard(cards);
    // Without this mark GetDirty would still report the troop as unrequested, although the login
    // has just delivered its heroes.
    SetDirty(TroopType::Troop_Base, GetTroopsNo(TroopType::Troop_Base));
}

bool NCardTroopInven::Organized(const NetTroopsDisposition& cardTroopsInfo) {
    // Replaces the whole record, including anything SetCampFormation wrote into the previous one.
    sm_TroopsDisposition = cardTroopsInfo;
    return true;
}

// The returned pointer points into the caller's record and is valid only as long as that record
// lives; for the stored one, Clear ends it.
std::uint8_t* NCardTroopInven::FormationField(NetTroopsDisposition& troops, TroopType type, NTroopsNo no,
                             bool fallBackToFirst) {
    auto pick = [&](std::uint8_t& first, std::uint8_t& second, std::uint8_t& third) -> std::uint8_t* {
        switch (no) {
            case NTroopsNo::TroopsNo_1:
                return &first;
            case NTroopsNo::TroopsNo_2:
                return &second;
            case NTroopsNo::TroopsNo_3:
                return &third;
            default:
                // Troop 4 has no byte of its own. Reading base troop 4 through GetCampFormation
                // therefore yields formation_1, while SetCampFormation passes false, gets null and
                // leaves troop 1's formation untouched.
                return fallBackToFirst ? &first : nullptr;
        }
    };
    switch (type) {
        case TroopType::Troop_Base:
            return pick(troops.formation_1, troops.formation_2, troops.formation_3);
        case TroopType::Troop_Invade:
            return pick(troops.formation_invade_1, troops.formation_invade_2, troops.formation_invade_3);
        case TroopType::Troop_Pvp:
            return &troops.formation_pvp;
        case TroopType::Troop_Raid:
            return &troops.formation_raid;
        case TroopType::Troop_DeathTemple:
            return &troops.formation_death;
        case TroopType::Troop_RoadTrial:
            return &troops.formation_roadTrial;
        case TroopType::Troop_GuildWar:
            return &troops.formation_guildWar;
        case TroopType::Troop_Tower:
            return &troops.formation_tower;
        case TroopType::Troop_Dragon:
            return &troops.formation_dragon;
        case TroopType::Troop_Arena:
            return &troops.formation_arena;
        default:
            return nullptr;
    }
}

NFormationType NCardTroopInven::GetCampFormation(TroopType type, NTroopsNo no, std::uint64_t cardSeq) {
    // This comes before the guild gate branch, so gates too read as the default until a formation
    // record is stored.
    if (!sm_TroopsDisposition) {
        return NFormationType::FormationType_32;
    }
    std::optional<NFormationType> value;
    if (type == TroopType::Troop_GuildGate) {
        // Gate formations live in the guild's castle, not in the login record, so cardSeq matters
        // only for this type.
        value = GuildGateFormation(cardSeq);
    } else if (const std::uint8_t* field = FormationField(*sm_TroopsDisposition, type, no, true)) {
        value = static_cast<NFormationType>(*field);
    }
    // Unknown bytes read as the default formation like a missing one.
    if (!value || *value <= NFormationType::FormationType_None ||
        *value >= NFormationType::FormationType_Max) {
        return NFormationType::FormationType_32;
    }
    return *value;
}

void NCardTroopInven::SetCampFormation(TroopType type, NTroopsNo no, NFormationType formation) {
    if (!sm_TroopsDisposition) {
        return;
    }
    if (std::uint8_t* field = FormationField(*sm_TroopsDisposition, type, no, false)) {
        *field = static_cast<std::uint8_t>(formation);
    }
}

// Duplicates are found by comparing the pointers, not the card guids.
void NCardTroopInven::AddCardNotifyList(const NTroopDic::CardPtr& hero) {
    if (hero &&
        std::find(sm_CardNotifyList.begin(), sm_CardNotifyList.end(), hero) == sm_CardNotifyList.end()) {
        sm_CardNotifyList.push_back(hero);
    }
}

// New guids go to the end and known ones keep their place, so repeated calls extend the order
// without reshuffling it.
void NCardTroopInven::AddSortCard(const NTroopDic::CardList& heroes) {
    for (const NTroopDic::CardPtr& hero : heroes) {
        if (hero && std::find(sm_SortCardList.begin(), sm_SortCardList.end(), hero->m_CardGuid) ==
                        sm_SortCardList.end()) {
            sm_SortCardList.push_back(hero->m_CardGuid);
        }
    }
}

std::string NCardTroopInven::FindSortNeighbour(std::string_view guid, bool forward) {
    if (guid.empty()) {
        return {};
    }
    auto at = std::find(sm_SortCardList.begin(), sm_SortCardList.end(), guid);
    if (at == sm_SortCardList.end()) {
        return {};
    }
    // The order holds guids only, so each candidate is looked up again; one no longer in the
    // collection is skipped like one away with the guild.
    auto eligible = [](const std::string& candidate) {
        NTroopDic::CardPtr hero = sm_TroopDic.FindCardInst(std::string_view(candidate));
        return hero && hero->m_NetCardInfo.card_guild_troop == 0 &&
               hero->m_NetCardInfo.card_guild_training == 0;
    };
    if (forward) {
        // at is not the end here, so at + 1 is valid, and for the last hero it equals end and the
        // search finds nothing. The order does not wrap around.
        auto found = std::find_if(at + 1, sm_SortCardList.end(), eligible);
        return found == sm_SortCardList.end() ? std::string() : *found;
    }
    // A reverse iterator made from at refers to the element before it, so the current hero is left
    // out. In the order A, B, C with B given, this search starts at A and the forward one at C.
    auto before = std::make_reverse_iterator(at);
    auto found = std::find_if(before, sm_SortCardList.rend(), eligible);
    return found == sm_SortCardList.rend() ? std::string() : *found;
}

std::string NCardTroopInven::FindPrepSortCard(std::string_view guid) {
    return FindSortNeighbour(guid, false);
}

std::string NCardTroopInven::FindNextSortCard(std::string_view guid) {
    return FindSortNeighbour(guid, true);
}

// Repeating a call with the same state changes nothing, and the remaining heroes stay in the order
// they were chosen.
void NCardTroopInven::SetSelected(std::uint64_t cardSeq, bool selected) {
    auto found = std::find(sm_SelectionCardList.begin(), sm_SelectionCardList.end(), cardSeq);
    if (selected && found == sm_SelectionCardList.end()) {
        sm_SelectionCardList.push_back(cardSeq);
    } else if (!selected && found != sm_SelectionCardList.end()) {
        sm_SelectionCardList.erase(found);
    }
}

bool NCardTroopInven::IsSelectedCard(std::uint64_t cardSeq) {
    return std::find(sm_SelectionCardList.begin(), sm_SelectionCardList.end(), cardSeq) !=
           sm_SelectionCardList.end();
}

// The session reset empties this store for the next account.
static const NSessionStores::Join kCardTroopInvenStore{6, "NCardTroopInven", &NCardTroopInven::Clear};

std::uint32_t NCardTroopInven::GetBestTroopBattlePower() {
    std::uint32_t best = 0;
    // Troop 4 can be selected but is not counted. Powers of 1200, 900 and 1500 for troops 1 to 3
    // give 1500.
    for (int no = 1; no <= Base_Troop_Max; ++no) {
        const NTroopDic::CardList deck = sm_TroopDic.GetDeckCardArray(TroopType::Troop_Base, no);
        best = std::max(best, NTroopDic::DeckBattlePower(deck));
    }
    return best;
}

bool NCardTroopInven::IsSingleTroopType(TroopType type) {
    return SingleTroopType(type);
}
