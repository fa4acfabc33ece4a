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
    // The other counters a reward can set.
    std::uint32_t flag = 0;
    std::uint32_t honor = 0;
    std::uint32_t dagger = 0;
    std::uint32_t light_key = 0;
    std::uint32_t skull = 0;
    std::uint32_t scales = 0;
    std::uint32_t scales2 = 0;
    std::uint32_t scales3 = 0;
    std::uint32_t seal = 0;
    std::uint32_t trophy = 0;
};
