/*
 * Reads and edits one guild castle through two stores: the optional server record, which holds
 * gate hit points, levels, formations and the simple slot list, and TroopDic, which holds the
 * defending heroes. Gate accessors go through two field pickers that map a gate to its record
 * member, so a missing record and an unknown gate both end in a null pointer and a default value.
 * Formation levels live outside the record, in a table indexed by formation, and survive its
 * replacement.
 */
#include "client/model/guild/NGuildCastleInstance.h"

#include "client/base/TroopType.h"

#include <algorithm>
#include <cstddef>

namespace {

// The record's maximum or current hit points of gate 1 to 4, or none.
template <class Info>
auto GateHpField(Info& info, NGuildGate gate, bool max) -> decltype(&info.castle_gate_1_max_hp) {
    // Info is deduced as a const or a mutable record and the return type follows it, so the
    // getters receive a read-only pointer and SetGateHp a writable one from the same switch.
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

// Picks the formation member of a gate, or null for a value outside the four gates; callers must
// test the pointer before using it.
template <class Info>
auto GateFormationField(Info& info, NGuildGate gate) -> decltype(&info.gate_1_formation) {
    switch (gate) {
        case NGuildGate::GateDoor:
            return &info.gate_1_formation;
        case NGuildGate::GateWall:
            return &info.gate_2_formation;
        case NGuildGate::GateTower:
            return &info.gate_3_formation;
        case NGuildGate::GateRoom:
            return &info.gate_4_formation;
        default:
            return nullptr;
    }
}

}  // namespace

// The record is present though nothing was received, so BaseInfo being set does not mean the
// server has answered; RecvCastleInfo tells that.
NGuildCastleInstance::NGuildCastleInstance() : _BaseInfo(NetGuildCastleInfo{}), m_TroopFmtLevel(4, 0) {}

// The received mark reads the member, not the parameter. This relies on _BaseInfo being declared
// before m_RecvCastleInfo, because members are initialised in declaration order.
NGuildCastleInstance::NGuildCastleInstance(std::optional<NetGuildCastleInfo> baseInfo)
    : _BaseInfo(std::move(baseInfo)), m_RecvCastleInfo(_BaseInfo.has_value()), m_TroopFmtLevel(9, 0) {}

void NGuildCastleInstance::SetNetGuildCastleInfo(std::optional<NetGuildCastleInfo> net) {
    // Once true, the mark stays true even when a later call removes the record, so a received
    // castle can still have no BaseInfo.
    m_RecvCastleInfo = m_RecvCastleInfo || net.has_value();
    _BaseInfo = std::move(net);
}

std::int64_t NGuildCastleInstance::GetGateHPMax(NGuildGate gate) const {
    const std::int64_t* hp = _BaseInfo ? GateHpField(*_BaseInfo, gate, true) : nullptr;
    return hp ? *hp : 0;
}

std::int64_t NGuildCastleInstance::GetGateHP(NGuildGate gate) const {
    const std::int64_t* hp = _BaseInfo ? GateHpField(*_BaseInfo, gate, false) : nullptr;
    return hp ? *hp : 0;
}

// A present record's level is returned unchanged, so a castle still holding its empty record
// reports 0 here, not the fallback 1.
std::uint32_t NGuildCastleInstance::GetGateLevel(NGuildGate gate) const {
    if (!_BaseInfo) {
        return 1;
    }
    switch (gate) {
        case NGuildGate::GateDoor:
            return _BaseInfo->castle_gate_1_level;
        case NGuildGate::GateWall:
            return _BaseInfo->castle_gate_2_level;
        case NGuildGate::GateTower:
            return _BaseInfo->castle_gate_3_level;
        case NGuildGate::GateRoom:
            return _BaseInfo->castle_gate_4_level;
        default:
            return 1;
    }
}

// The limit is the maximum in the current record, so that must be up to date first. With a maximum
// of 500, 700 is stored as 500 and -20 as 0; with a maximum of 0, every value becomes 0.
void NGuildCastleInstance::SetGateHp(NGuildGate gate, std::int64_t hp) {
    std::int64_t* current = _BaseInfo ? GateHpField(*_BaseInfo, gate, false) : nullptr;
    if (current) {
        *current = std::min(std::max<std::int64_t>(hp, 0), GetGateHPMax(gate));
    }
}

// The walk needs the four gate values to stay consecutive. Hit points of 0, 0, 300 and 900 give 3:
// the later gate is not considered while an earlier one stands.
int NGuildCastleInstance::GetAttackEnableGateIdx() const {
    for (int gate = static_cast<int>(NGuildGate::GateDoor); gate <= static_cast<int>(NGuildGate::GateRoom);
         ++gate) {
        if (GetGateHP(static_cast<NGuildGate>(gate)) > 0) {
            return gate;
        }
    }
    return 0;
}

NFormationType NGuildCastleInstance::GetDeckCampType(NGuildGate gate) const {
    const NFormationType* formation = _BaseInfo ? GateFormationField(*_BaseInfo, gate) : nullptr;
    return formation ? *formation : NFormationType::FormationType_32;
}

void NGuildCastleInstance::SetDeckCampType(NGuildGate gate, NFormationType formation) {
    if (NFormationType* field = _BaseInfo ? GateFormationField(*_BaseInfo, gate) : nullptr) {
        *field = formation;
    }
}

int NGuildCastleInstance::GetDeckCampLevel(NFormationType type) const {
    // Formation values start at 1 and the table at 0, so type 1 uses entry 0. A type of 0 becomes
    // -1, which is why the index stays signed until the range check has passed.
    const auto index = static_cast<int>(type) - 1;
    return index >= 0 && index < static_cast<int>(m_TroopFmtLevel.size())
               ? m_TroopFmtLevel[static_cast<std::size_t>(index)]
               : 1;
}

void NGuildCastleInstance::SetDeckCampLevel(NFormationType type, std::uint8_t level) {
    const auto index = static_cast<int>(type) - 1;
    if (index >= 0 && index < static_cast<int>(m_TroopFmtLevel.size())) {
        m_TroopFmtLevel[static_cast<std::size_t>(index)] = level;
    }
}

NTroopDic::CardList NGuildCastleInstance::GetDeckList(NGuildGate gate) const {
    return TroopDic.GetDeckCardArray(TroopType::Troop_GuildGate, static_cast<int>(gate));
}

void NGuildCastleInstance::RemoveTroopSimple(NTroopsNo troopsNo) {
    if (_BaseInfo) {
        std::erase_if(_BaseInfo->guild_troop_simple_list, [troopsNo](const NetGuildTroopSimpleInfo& entry) {
            return entry.troop_num == troopsNo;
        });
    }
}

void NGuildCastleInstance::UpdateTroopSimple(NTroopsNo troopsNo, std::uint8_t slot, int cardIndex,
                                             std::uint64_t card_seq) {
    if (!_BaseInfo) {
        return;
    }
    auto& list = _BaseInfo->guild_troop_simple_list;
    // Troop number and slot together identify an entry; the same slot number in another gate's
    // troop is left alone.
    auto found = std::ranges::find_if(list, [&](const NetGuildTroopSimpleInfo& entry) {
        return entry.troop_num == troopsNo && entry.troop_slot_pos == slot;
    });
    // The sign is tested before the cast to unsigned, so a negative index means removal and cannot
    // turn into a huge card number. New entries go to the end, so the list is not sorted by slot.
    if (cardIndex > 0) {
        if (found != list.end()) {
            found->card_index = static_cast<std::uint32_t>(cardIndex);
        } else {
            NetGuildTroopSimpleInfo entry;
            entry.card_seq = card_seq;
            entry.card_index = static_cast<std::uint32_t>(cardIndex);
            entry.troop_num = troopsNo;
            entry.troop_slot_pos = slot;
            list.push_back(entry);
        }
    } else if (found != list.end()) {
        list.erase(found);
    }
}
