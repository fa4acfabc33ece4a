#pragma once

#include "client/model/NTroopDic.h"
#include "client/model/guild/NGuildGate.h"
#include "client/net/wire/NFormationType.h"
#include "client/net/wire/NetGuildCastleInfo.h"

#include <algorithm>
#include <array>
#include <cstdint>
#include <optional>
#include <vector>

// A guild's castle: the heroes defending its gates (troop number = gate) and each gate's formation.
class NGuildCastleInstance {
public:
    // The formation of gates 1 to 4; FormationType_32 for any other gate.
    NFormationType GetDeckCampType(NGuildGate gate) const {
        auto index = static_cast<int>(gate) - 1;
        return index >= 0 && index < static_cast<int>(m_GateCampType.size())
                   ? m_GateCampType[static_cast<std::size_t>(index)]
                   : NFormationType::FormationType_32;
    }
    void SetDeckCampType(NGuildGate gate, NFormationType formation) {
        auto index = static_cast<int>(gate) - 1;
        if (index >= 0 && index < static_cast<int>(m_GateCampType.size())) {
            m_GateCampType[static_cast<std::size_t>(index)] = formation;
        }
    }

    NTroopDic TroopDic;

    // The castle record, once the server sent it.
    std::optional<NetGuildCastleInfo> m_CastleInfo;
    // The level of gate 1 to 4 from the record; 1 without a record or for another gate.
    std::uint32_t GetGateLevel(NGuildGate gate) const {
        if (!m_CastleInfo) {
            return 1;
        }
        switch (gate) {
            case NGuildGate::GateDoor:
                return m_CastleInfo->castle_gate_1_level;
            case NGuildGate::GateWall:
                return m_CastleInfo->castle_gate_2_level;
            case NGuildGate::GateTower:
                return m_CastleInfo->castle_gate_3_level;
            case NGuildGate::GateRoom:
                return m_CastleInfo->castle_gate_4_level;
            default:
                return 1;
        }
    }
    // The hit points of gate 1 to 4; 0 without a record or for another gate.
    std::int64_t GetGateHPMax(NGuildGate gate) const {
        const std::int64_t* hp = m_CastleInfo ? GateHpField(*m_CastleInfo, gate, true) : nullptr;
        return hp ? *hp : 0;
    }
    std::int64_t GetGateHP(NGuildGate gate) const {
        const std::int64_t* hp = m_CastleInfo ? GateHpField(*m_CastleInfo, gate, false) : nullptr;
        return hp ? *hp : 0;
    }
    // Writes a gate's current hit points, clamped to 0 and the gate's maximum; nothing without a record or
    // for another gate.
    void SetGateHp(NGuildGate gate, std::int64_t hp) {
        std::int64_t* current = m_CastleInfo ? GateHpField(*m_CastleInfo, gate, false) : nullptr;
        if (current) {
            *current = std::min(std::max<std::int64_t>(hp, 0), GetGateHPMax(gate));
        }
    }
    // The castle's level of a formation (entry type - 1); 1 for a type outside the table.
    std::vector<std::uint8_t> m_DeckCampLevel = std::vector<std::uint8_t>(9, 0);
    int GetDeckCampLevel(NFormationType type) const {
        const auto index = static_cast<int>(type) - 1;
        return index >= 0 && index < static_cast<int>(m_DeckCampLevel.size())
                   ? m_DeckCampLevel[static_cast<std::size_t>(index)]
                   : 1;
    }

private:
    // The record's maximum or current hit points of gate 1 to 4, or none.
    template <class Info>
    static auto GateHpField(Info& info, NGuildGate gate, bool max) -> decltype(&info.castle_gate_1_max_hp) {
        switch (gate) {
            case NGuildGate::GateDoor:
                return max ? &info.castle_gate_1_max_hp : &info.castle_gate_1_current_hp;
            case NGuildGate::GateWall:
                return max ? &info.castle_gate_2_max_hp : &info.castle_gate_2_current_hp;
            case NGuildGate::GateTower:
                return max ? &info.castle_gate_3_max_hp : &info.castle_gate_3_current_hp;
            case NGuildGate::GateRoom:
                return max ? &info.castle_gate_4_max_hp : &info.castle_gate_4_current_hp;
            default:
                return nullptr;
        }
    }

    std::array<NFormationType, 4> m_GateCampType{
        NFormationType::FormationType_32, NFormationType::FormationType_32, NFormationType::FormationType_32,
        NFormationType::FormationType_32};
};
