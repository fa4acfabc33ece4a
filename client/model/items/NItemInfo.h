#pragma once

#include "client/wire/NItemExpireType.h"
#include "client/wire/NetItemBuffInfo.h"
#include "client/wire/NetItemInfo.h"
#include "engine/text/DateTime.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// The client's record of one item: the server's record with the random amplification widened to a signed
// value. Instances and heroes share a record through a pointer, so that a hero can let go of exactly the
// record its worn instance holds.
class NItemInfo {
public:
    std::uint64_t card_seq = 0;
    std::uint64_t item_seq = 0;
    std::uint32_t item_index = 0;
    std::uint32_t item_enhance_point = 0;
    std::uint32_t item_count = 0;
    std::uint8_t tradableCount = 0;
    std::uint32_t exclusive_card = 0;
    std::uint32_t charm_item_index = 0;
    std::uint32_t item_amp_point = 0;
    // Absent and empty both mean no option lines.
    std::optional<std::vector<NetItemBuffInfo>> buffs;
    eng::DateTime reg_date;
    eng::DateTime expire_date;
    NItemExpireType expire_type = NItemExpireType::None;
    std::uint8_t is_lock = 0;
    // Hundredths; the server sends one unsigned byte.
    std::int16_t item_rand_amp = 0;

    static NItemInfo ConverToNItemInfo(const NetItemInfo& info);
    // One shared record per given record, in order; no list gives an empty list.
    static std::vector<std::shared_ptr<NItemInfo>> ConverToNItemInfoList(
        const std::optional<std::vector<NetItemInfo>>& infos);
    // The wire form: the random amplification keeps its low 8 bits.
    NetItemInfo ToNetItemInfo() const;
};

// Worn or listed records, shared with the instances that hold them.
using NItemInfoList = std::vector<std::shared_ptr<NItemInfo>>;

// A list of new records equal to the given ones (the option lines are values, so they copy with them).
NItemInfoList CopyItemInfoList(const NItemInfoList& infos);
