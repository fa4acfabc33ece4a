/*
 * Sends one attendance board's index under the command name "AttendenceBonusCheck" and types the
 * reply as a remaining count plus a list of rewards.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NetRewardData.h"

#include <cstdint>
#include <vector>

namespace WebPacket {

// The bonus reward of one attendance board ("AttendenceBonusCheck").
struct AttendenceBonusCheckRecords {
    struct Request : RequestPacketHeader {
        std::uint32_t attendence_index = 0;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(attendence_index))
    };
    struct Response : ResponsePacketHeader {
        // Eight bits wide, so it holds 0 to 255, and it reads 0 until a reply fills it.
        std::uint8_t po_remain_cnt = 0;
        std::vector<NetRewardData> packages;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(po_remain_cnt), ENG_FIELD(packages))
    };
};

class AttendenceBonusCheck
    : public NetProxy<AttendenceBonusCheckRecords::Request, AttendenceBonusCheckRecords::Response> {
public:
    AttendenceBonusCheck() : NetProxy("AttendenceBonusCheck") {}
};

}  // namespace WebPacket
