/*
 * Carries one item with its identifiers, counts, option buffs, dates and lock state.
 * NetTradeProductInfo nests it whole, so a member added here changes the trade listings too.
 */
#pragma once

#include "client/wire/NItemExpireType.h"
#include "client/wire/NetItemBuffInfo.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <vector>

// One item as the server keeps it.
struct NetItemInfo {
    std::uint64_t card_seq = 0;
    std::uint64_t item_seq = 0;
    std::uint32_t item_index = 0;
    std::uint32_t item_enhance_point = 0;
    std::uint32_t item_count = 0;
    // One byte against the 32 bits of item_count: for a stack of 300 it cannot hold the full
    // count, as 255 is its limit.
    std::uint8_t tradableCount = 0;
    std::uint32_t item_amp_point = 0;
    // Absent when the server sends no option lines.
    std::optional<std::vector<NetItemBuffInfo>> buffs;
    eng::DateTime reg_date;
    eng::DateTime expire_date;
    // Starts as None; NetRewardData pairs the same enum with its own expiry date.
    NItemExpireType expire_type = NItemExpireType::None;
    std::uint8_t is_lock = 0;
    std::uint8_t item_rand_amp = 0;
    std::uint32_t exclusive_card = 0;
    std::uint32_t charm_item_index = 0;

    ENG_RECORD(NetItemInfo, ENG_FIELD(card_seq), ENG_FIELD(item_seq), ENG_FIELD(item_index),
               ENG_FIELD(item_enhance_point), ENG_FIELD(item_count), ENG_FIELD(tradableCount),
               ENG_FIELD(item_amp_point), ENG_FIELD(buffs), ENG_FIELD(reg_date), ENG_FIELD(expire_date),
               ENG_FIELD(expire_type), ENG_FIELD(is_lock), ENG_FIELD(item_rand_amp),
               ENG_FIELD(exclusive_card), ENG_FIELD(charm_item_index))
};
