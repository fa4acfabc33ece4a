/*
 * Describes a raid boss with its level, hit points, time window and progress.
 */
#pragma once

#include "client/wire/NAttribute.h"
#include "client/wire/RaidProgress.h"
#include "engine/codec/Record.h"
#include "engine/text/DateTime.h"

#include <cstdint>

// One raid boss; its hit points are 64-bit, the ones left like the maximum.
struct NetRaidInfo {
    std::uint64_t RaidSeq = 0;
    std::uint32_t RaidIdx = 0;
    std::uint8_t RaidLevel = 0;
    // Signed, while the damage totals of NetRaidDetailInfo and RaidRankingInfo are unsigned;
    // mixing them in a comparison turns a negative value into a huge one.
    std::int64_t MaxHP = 0;
    std::int64_t CurHP = 0;
    eng::DateTime StartDateTime;
    eng::DateTime EndDateTime;
    // Three states despite the name, Ready, Progress and End; an unfilled record reads as Ready.
    RaidProgress IsProgress = RaidProgress::Ready;
    NAttribute attribute = NAttribute::None;
    std::uint8_t AttackCount = 0;
    bool CanRecvReward = false;

    ENG_RECORD(NetRaidInfo, ENG_FIELD(RaidSeq), ENG_FIELD(RaidIdx), ENG_FIELD(RaidLevel), ENG_FIELD(MaxHP),
               ENG_FIELD(CurHP), ENG_FIELD(StartDateTime), ENG_FIELD(EndDateTime), ENG_FIELD(IsProgress),
               ENG_FIELD(attribute), ENG_FIELD(AttackCount), ENG_FIELD(CanRecvReward))
};
