#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// Where a reward lands.
ENG_ENUM(
    NRewardReposit, std::int32_t,
    (
        None)(CardInven)(ItemInven)(GoldInven)(RubyInven)(FlagInven)(CrystalInven)(DiamondInven)(HonorInven)(AccountExpInven)(CardExpInven)(ItemInvenFromTrade)(DaggerInven)(LightKeyInven)(PortalInven)(SkullInven)(MileageInven)(ScalesInven)(GoodsInven)(SealInven)(TrophyInven)(CostumeInven)(Card_Post)(Scales2Inven)(Scales3Inven)(Max))
