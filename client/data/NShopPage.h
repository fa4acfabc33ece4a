#pragma once

#include "engine/text/EnumTable.h"

#include <cstdint>

// The shop page a product is listed on.
ENG_ENUM(
    NShopPage, std::int32_t,
    (ShopPage_None)(ShopPage_Package)(ShopPage_Ticket)(ShopPage_Jewel)(ShopPage_Honor)(ShopPage_Coin)(ShopPage_Gold)(ShopPage_CardLottery)(ShopPage_ItemLottery)(ShopPage_DevilLottery)(ShopPage_Event)(ShopPage_Guild)(ShopPage_Special)(ShopPage_Diamond)(ShopPage_Raid)(ShopPage_Achievement)(ShopPage_Daily)(ShopPage_GameKey)(ShopPage_Exchange)(ShopPage_Limited)(ShopPage_Ruby)(ShopPage_Trophy)(ShopPage_Costume)(ShopPage_Max))
