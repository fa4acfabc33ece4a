#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// How a reward was earned; bit flags.
ENG_ENUM(NRewardWay, std::int32_t,
         (None, 0)(Clear, 1)(First, 2)(Drop, 4)(Event, 8)(QuestTalk, 16)(Post, 32)(TutorialClear, 64)(
             Push, 128)(QuestSelect, 256)(Market, 512)(Shop, 1024)(ShopBonus, 2048)(Gimmick, 4096)(
             Bonus, 8192)(EpicDrop, 16384)(Decomposition, 32768)(Mine, 65536)(Guild, 131072)(
             GuildWar, 262144)(BuffReset, 524288)(Gift, 1048576))
