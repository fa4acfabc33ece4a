/*
 * Carries one reward with its identifiers, counts, expiry and binding. NetPostInfo attaches the
 * same record to a post, so a change here reaches the posts as well.
 */
#pragma once

#include "client/wire/NItemExpireType.h"
#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One reward of a server answer.
struct NetRewardData {
    NRewardReposit RewardReposit = NRewardReposit::None;
    NRewardWay RewardWay = NRewardWay::None;
    // 64 bits, while RewardIndex has 32, so the two are not interchangeable.
    std::uint64_t RewardGuid = 0;
    std::uint32_t RewardIndex = 0;
    std::uint32_t RewardCount = 0;
    std::uint32_t FinalCount = 0;
    // Belongs with expireType, the same pairing as expire_date and expire_type in NetItemInfo.
    eng::DateTime expireDate;
    NItemExpireType expireType = NItemExpireType::None;
    std::uint8_t is_lock = 0;
    // The hero an item is bound to; 0 for none.
    std::uint32_t exclusive_card = 0;

    ENG_RECORD(NetRewardData, ENG_FIELD(RewardReposit), ENG_FIELD(RewardWay), ENG_FIELD(RewardGuid),
               ENG_FIELD(RewardIndex), ENG_FIELD(RewardCount), ENG_FIELD(FinalCount), ENG_FIELD(expireDate),
               ENG_FIELD(expireType), ENG_FIELD(is_lock), ENG_FIELD(exclusive_card))
};
