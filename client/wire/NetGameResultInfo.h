#pragma once

#include "client/wire/NetRewardData.h"
#include "engine/codec/Record.h"

#include <cstdint>
#include <vector>

// The server's answer to a cleared battle.
struct NetGameResultInfo {
    std::uint32_t user_exp = 0;
    std::uint32_t card_exp = 0;
    std::uint32_t guild_tax_gold = 0;
    std::uint32_t reward_clear_gold = 0;
    std::uint32_t reward_drop_gold = 0;
    std::uint32_t reward_jewel = 0;
    std::uint32_t reward_crystal = 0;
    std::uint32_t reward_coin = 0;
    std::vector<NetRewardData> reward_data_list;
    std::vector<NetRewardData> event_reward_data_list;

    ENG_RECORD(NetGameResultInfo, ENG_FIELD(user_exp), ENG_FIELD(card_exp), ENG_FIELD(guild_tax_gold),
               ENG_FIELD(reward_clear_gold), ENG_FIELD(reward_drop_gold), ENG_FIELD(reward_jewel),
               ENG_FIELD(reward_crystal), ENG_FIELD(reward_coin), ENG_FIELD(reward_data_list),
               ENG_FIELD(event_reward_data_list))
};
