#pragma once

#include <cstdint>
#include <string>

// The account's base record: nickname, experience and the four wealth balances.
struct NUserInfo {
    std::string nick_name;
    std::uint32_t user_exp = 0;
    // The account level the player sees ("Lv.").
    std::uint32_t level = 0;
    std::uint32_t gold = 0;
    std::uint32_t ruby = 0;
    std::uint32_t crystal = 0;
    std::uint32_t diamond = 0;
};
