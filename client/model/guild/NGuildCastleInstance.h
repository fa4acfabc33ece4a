#pragma once

#include "client/model/NTroopDic.h"
#include "client/model/guild/NGuildGate.h"
#include "client/wire/NFormationType.h"
#include "client/base/NTroopsNo.h"
#include "client/wire/NetGuildCastleInfo.h"

#include <cstdint>
#include <optional>
#include <string>
#include <vector>

// A guild's castle: the server's castle answer as it came, the heroes defending its gates (troop number =
// gate) and the level of each formation.
class NGuildCastleInstance {
public:
    // An empty castle record (no hit points, levels 0, no formations) that has received nothing yet: the
    // screens wait for the server's answer rather than show four fallen gates.
    NGuildCastleInstance();
    // The castle as a record told it; received when there is a record.
    explicit NGuildCastleInstance(std::optional<NetGuildCastleInfo> baseInfo);

    // Replaces the record whole; a record marks the castle received, none leaves the mark as it was.
    void SetNetGuildCastleInfo(std::optional<NetGuildCastleInfo> net);
    const std::optional<NetGuildCastleInfo>& BaseInfo() const { return _BaseInfo; }
    std::optional<NetGuildCastleInfo>& BaseInfo() { return _BaseInfo; }
    bool RecvCastleInfo() const { return m_RecvCastleInfo; }
    std::string GetCastleName() const { return {}; }

    // The hit points of gate 1 to 4; 0 without a record or for another gate.
    std::int64_t GetGateHPMax(NGuildGate gate) const;
    std::int64_t GetGateHP(NGuildGate gate) const;
    // The level of gate 1 to 4 from the record; 1 without a record or for another gate.
    std::uint32_t GetGateLevel(NGuildGate gate) const;
    // Writes a gate's current hit points, clamped to 0 and the gate's maximum; nothing without a record or
    // for another gate.
    void SetGateHp(NGuildGate gate, std::int64_t hp);
    // The first gate, 1 to 4, still standing (the order gates fall in); 0 when all fell or without a record.
    int GetAttackEnableGateIdx() const;

    // The formation of gate 1 to 4 from the record; FormationType_32 for another gate or without a record.
    NFormationType GetDeckCampType(NGuildGate gate) const;
    // Writes a gate's formation into the record; another gate or a missing record is ignored.
    void SetDeckCampType(NGuildGate gate, NFormationType formation);
    // The castle's level of a formation (entry type - 1); 1 for a type outside the table.
    int GetDeckCampLevel(NFormationType type) const;
    void SetDeckCampLevel(NFormationType type, std::uint8_t level);

    // The heroes of the gate's defending troop.
    NTroopDic::CardList GetDeckList(NGuildGate gate) const;
    // The record's slot list of the gate troops: every entry of the troop dropped; one slot's hero set
    // (a card index above 0) or removed (0 or below). Nothing without a record.
    void RemoveTroopSimple(NTroopsNo troopsNo);
    void UpdateTroopSimple(NTroopsNo troopsNo, std::uint8_t slot, int cardIndex, std::uint64_t card_seq);

    NTroopDic TroopDic;

private:
    std::optional<NetGuildCastleInfo> _BaseInfo;
    bool m_RecvCastleInfo = false;
    std::vector<std::uint8_t> m_TroopFmtLevel;
};
