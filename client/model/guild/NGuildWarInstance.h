#pragma once

#include "client/wire/NCountry.h"
#include "client/model/guild/NGuildGate.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetGuildWarInfo.h"

#include <vector>

// The guild war being fought: the server's war answer, the enemy gate the player attacks and the enemy
// guild's skills in the current attack battle.
class NGuildWarInstance {
public:
    explicit NGuildWarInstance(NetGuildWarInfo info = {}) : m_NetGuildWarInfo(std::move(info)) {}

    // A later war answer replaces the record; the gate and the skills stay.
    void UpdateNetGuildInfo(NetGuildWarInfo info) { m_NetGuildWarInfo = std::move(info); }
    NGuildGate TryGuildGate() const { return m_TryGuildGate; }

    // Whether a hero of that nation is barred from attacking the enemy who banned that nation (None bans
    // nobody): the attack dialog refuses such a troop, the hero list marks such heroes, the server refuses
    // the attack.
    static bool IsBannedNation(NCountry heroCountry, NCountry banned) {
        return banned != NCountry::None && heroCountry == banned;
    }
    void SetTryGuildGate(NGuildGate gate) { m_TryGuildGate = gate; }

    NetGuildWarInfo m_NetGuildWarInfo;
    // The guild skills of the guild fought, written by the attack's start answer.
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;

private:
    NGuildGate m_TryGuildGate = NGuildGate::GateNone;
};
