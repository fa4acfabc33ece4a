/*
 * Opens a gate attack: the request picks the enemy guild and gate, and the reply hands back the
 * game key and the enemy guild's skills. GuildWarStartGame binds both records to its request name.
 */
#pragma once

#include "client/model/guild/NGuildGate.h"
#include "client/net/session/NetProxy.h"
#include "client/wire/NGameKey.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"

#include <cstdint>
#include <string>
#include <vector>

namespace WebPacket {

// An attack on a gate of the enemy guild's castle.
struct GuildWarStartGameRecords {
    struct Request : RequestPacketHeader {
        std::uint64_t enemy_guild_seq = 0;
        // GateNone until the caller picks a gate, so it has to be set before sending.
        NGuildGate gate = NGuildGate::GateNone;
        ENG_RECORD_DERIVED(Request, RequestPacketHeader, ENG_FIELD(enemy_guild_seq), ENG_FIELD(gate))
    };
    struct Response : ResponsePacketHeader {
        std::string game_key;
        std::uint32_t po_seal = 0;
        // Empty by default; the reply check looks only at game_key, so an empty skill list does
        // not fail it.
        std::vector<NetGuildSkillSimpleInfo> enemyGuildSkillInfoList;
        ENG_RECORD_DERIVED(Response, ResponsePacketHeader, ENG_FIELD(game_key), ENG_FIELD(po_seal),
                           ENG_FIELD(enemyGuildSkillInfoList))
        // A start answered OK must issue a usable key.
        bool CheckReply(std::string& error) const { return NGameKey::Check(game_key, error); }
    };
};

class GuildWarStartGame
    : public NetProxy<GuildWarStartGameRecords::Request, GuildWarStartGameRecords::Response> {
public:
    GuildWarStartGame() : NetProxy("GuildWarStartGame") {}
};

}  // namespace WebPacket
