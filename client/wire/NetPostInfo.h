/*
 * Carries a post's sender, type, expiry, text and read flag, with the reward nested as a
 * NetRewardData.
 */
#pragma once

#include "client/wire/NPostType.h"
#include "client/wire/NetRewardData.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <optional>
#include <string>

// One post with its attached reward.
struct NetPostInfo {
    std::uint64_t postSeq = 0;
    std::uint8_t postGroup = 0;
    std::uint64_t senderSeq = 0;
    std::string senderNickname;
    NPostType type = NPostType::None;
    eng::DateTime expireTime;
    // Empty when nothing is attached, so test it before reading; dereferencing an empty optional
    // is undefined behaviour.
    std::optional<NetRewardData> package;
    std::string message;
    // Zero is the default for the three arguments, so an unset one and a zero look the same.
    std::uint64_t arg1 = 0;
    std::uint64_t arg2 = 0;
    std::uint64_t arg3 = 0;
    bool isRead = false;

    ENG_RECORD(NetPostInfo, ENG_FIELD(postSeq), ENG_FIELD(postGroup), ENG_FIELD(senderSeq),
               ENG_FIELD(senderNickname), ENG_FIELD(type), ENG_FIELD(expireTime), ENG_FIELD(package),
               ENG_FIELD(message), ENG_FIELD(arg1), ENG_FIELD(arg2), ENG_FIELD(arg3), ENG_FIELD(isRead))
};
