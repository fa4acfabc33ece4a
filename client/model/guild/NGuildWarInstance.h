#pragma once

#include "client/wire/NCountry.h"
#include "client/model/guild/NGuildGate.h"
#include "client/wire/NetGuildSkillSimpleInfo.h"
#include "client/wire/NetGuildWarInfo.h"

#include <cstddef>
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

    // The attack dialog's checks of an attack on an enemy gate, in its order, which the game server keeps
    // too: the attacked gate fallen, an earlier gate still standing (the gates attacked in order), the
    // guild-war attack troop empty. `gateHp` gives a gate's hit points; without it (the enemy guild not in
    // the client's store) the gate checks are skipped, as the dialog skips them.
    enum class AttackRefusal { None, GateFallen, EarlierGateStands, EmptyTroop };
    struct AttackCheck {
        AttackRefusal refusal = AttackRefusal::None;
        // The gate a refusal names (the attacked one, or the earlier one standing).
        NGuildGate gate = NGuildGate::GateNone;
    };
    template <class GateHp>
    static AttackCheck CheckAttack(NGuildGate target, const GateHp* gateHp, std::size_t troopHeroes) {
        if (gateHp) {
            if ((*gateHp)(target) <= 0) {
                return {AttackRefusal::GateFallen, target};
            }
            for (int gate = static_cast<int>(NGuildGate::GateNone); gate < static_cast<int>(target); ++gate) {
                if ((*gateHp)(static_cast<NGuildGate>(gate)) > 0) {
                    return {AttackRefusal::EarlierGateStands, static_cast<NGuildGate>(gate)};
                }
            }
        }
        if (troopHeroes == 0) {
            return {AttackRefusal::EmptyTroop, target};
        }
        return {};
    }

    NetGuildWarInfo m_NetGuildWarInfo;
    // The guild skills of the guild fought, written by the attack's start answer.
    std::vector<NetGuildSkillSimpleInfo> m_GuildSkillInfoList;

private:
    NGuildGate m_TryGuildGate = NGuildGate::GateNone;
};
