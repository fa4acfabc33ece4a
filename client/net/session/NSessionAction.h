#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// A follow-up action that a screen leaves in the session for the next screen (a serial purchase: the shop
// opens the purchase another screen prepared; the action is local, so it takes a value of its own).
ENG_ENUM(NSessionAction, std::int32_t,
         (SessionAction_None)(SessionAction_ByGui)(SessionAction_TroopIn, 2)(SessionAction_TroopMove, 3)(
             SessionAction_TroopOut, 4)(SessionAction_RandLevel, 5)(SessionAction_SerialPurchase, 6)(SessionAction_GuildCastleEdit, 10)(
             SessionAction_GuildWatch, 11)(SessionAction_ChallengeDeckEdit, 12)(SessionAction_Invade, 13)(
             SessionAction_Visit, 14)(SessionAction_InvadeLog, 15)(SessionAction_BookDetail, 16)(
             SessionAction_InvadeDeckEdit, 17)(SessionAction_NextAdventure,
                                               18)(SessionAction_CollectToAdventure, 19)(
             SessionAction_HeroDetail, 20)(SessionAction_RaidDeckEdit, 21)(SessionAction_CombineLottery, 23))
