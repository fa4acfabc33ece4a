/*
 * Asks to start an attack on one raid with a chosen troop, and receives the game key that
 * CheckReply tests before the start counts as good.
 */
#pragma once

#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetUseMaterial.h"

#include <cstdint>
#include <optional>
#include <string>

namespace WebPacket {

// An attack on a raid boss.
struct RaidGameStartRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t RaidSeq = 0;
        std::int32_t select_troops_no = 0;
        // A byte rather than a bool, in the request as in the reply's isUseRuby.
        std::uint8_t isRuby = 0;
        // Left empty when the request names no ticket, which differs from sending a default-built
        // one.
        std::optional<NetUseMaterial> freeTicket;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(RaidSeq), ENG_FIELD(select_troops_no),
                           ENG_FIELD(isRuby), ENG_FIELD(freeTicket))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::uint8_t isUseRuby = 0;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(isUseRuby))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class RaidGameStart : public NetProxy<RaidGameStartRecords::Request, RaidGameStartRecords::Response> {
public:
    RaidGameStart() : NetProxy("RaidGameStart") {}
};

}  // namespace WebPacket
