#pragma once

#include "client/wire/NetCardInfo.h"
#include "client/wire/NetItemInfo.h"
#include "engine/text/EnumTable.h"

#include <cstdint>
#include <string>
#include <vector>

// The invasion leagues a base belongs to, and one invaded base as a ranking entry would name it. No answer
// of the game server carries them yet; they are kept for the ranking and the battle log.
ENG_ENUM(NInvadeLeague, std::int32_t,
         (NInvadeLeague_None, 0)(NInvadeLeague_Bronz, 1)(NInvadeLeague_Silver, 2)(NInvadeLeague_Gold, 3)(
             NInvadeLeague_Platinum, 4)(NInvadeLeague_Master, 5)(NInvadeLeague_Diamond, 6)(NInvadeLeague_Champion, 7)(
             NInvadeLeague_Legend, 8)(NInvadeLeague_BlackList, 10))
ENG_ENUM(NInvadeLeagueGroup, std::int32_t,
         (NInvadeLeague_None, 0)(NInvadeLeague_Bronz, 1)(NInvadeLeague_Silver, 2)(NInvadeLeague_Gold, 3)(
             NInvadeLeague_Platinum, 4)(NInvadeLeague_Master, 5)(NInvadeLeague_Diamond, 6)(NInvadeLeague_Champion, 7)(
             NInvadeLeague_Legend, 8)(NInvadeLeague_BlackList, 10))
// The tens digit is the league, the units digit its step.
ENG_ENUM(NInvadeLeagueEx, std::int32_t,
         (None, 0)(BlackLeague, 1)(Bronz_3, 11)(Bronz_2, 12)(Bronz_1, 13)(Silver_3, 21)(Silver_2, 22)(Silver_1, 23)(
             Gold_3, 31)(Gold_2, 32)(Gold_1, 33)(Platinum_3, 41)(Platinum_2, 42)(Platinum_1, 43)(Diamond_3, 51)(
             Diamond_2, 52)(Diamond_1, 53)(Master_1, 61)(Master_2, 62)(Master_3, 63)(Champion_1, 71)(Champion_2, 72)(
             Champion_3, 73)(Legend, 81))
ENG_ENUM(NInvadeLeagueStep, std::int32_t,
         (NLeagueStep_None, 0)(NLeagueStep_1, 1)(NLeagueStep_2, 2)(NLeagueStep_3, 3))

struct NInvadeInfoInstNet {
    std::string user_seq;
    std::string user_id;
    std::string nick_name;
    std::uint32_t user_exp = 0;
    std::string guild_name;
    std::string guild_iconname;
    std::uint32_t guild_exp = 0;
    std::uint32_t guild_castle_exp = 0;
    NInvadeLeagueEx belonging_league = NInvadeLeagueEx::None;
    NInvadeLeague rank = NInvadeLeague::NInvadeLeague_None;
    std::string ago_time;
    std::string iswin;
    std::uint32_t gold = 0;
    std::string deck_camp_list;
    std::vector<NetCardInfo> deck_list;
    std::vector<NetItemInfo> item_list;
};
