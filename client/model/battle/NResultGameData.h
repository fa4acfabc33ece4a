#pragma once

#include "client/wire/NetGameResultInfo.h"

#include <cstdint>
#include <memory>
#include <optional>
#include <vector>

// How the last battle ended, as the game server answered it. The clear replies reset and fill it; the
// result screens read it.
class NResultGameData {
public:
    bool Success() const { return m_Success; }
    void SetSuccess(bool value) { m_Success = value; }
    // The reply's own result block (shared with the reply, not copied); none after a reset.
    const std::shared_ptr<const NetGameResultInfo>& baseInfo() const { return _baseInfo; }
    void SetbaseInfo(std::shared_ptr<const NetGameResultInfo> info) { _baseInfo = std::move(info); }

    std::uint32_t m_LastUserExp = 0;
    bool m_IsFistClear = false;
    std::int32_t m_ClearWaveCount = 0;
    bool m_IsBonusExcess = false;

    std::uint16_t InvadeClearStep = 0;
    std::int32_t InvadeLastPoint = 0;
    bool IsFistTierGroupJoin = false;
    std::uint32_t PvpLastPoint = 0;
    std::int32_t PvpLastGetPoint = 0;
    std::uint32_t HonorLastPoint = 0;
    std::uint32_t LastTrophy = 0;
    std::uint32_t LastBonusTrophy = 0;
    std::uint64_t Raid_BossHp = 0;
    // Damage and accumulated damage keep the full width of the raid boss's hit points.
    std::int64_t Raid_Damage = 0;
    std::int64_t Raid_LastPoint = 0;
    std::int64_t Raid_CurPoint = 0;

    // Kept for the guild invasion panel: it has no storage of its own.
    std::int32_t Guild_Invade_Damage() const { return 0; }
    void SetGuild_Invade_Damage(std::int32_t) {}

    // Back to an empty record: every value, so that no screen reads what an earlier battle left.
    void Clear() { *this = NResultGameData(); }

    // The entries of the result's reward list in order; none without a result or list.
    std::optional<std::vector<NetRewardData>> result_reward_datas() const;
    std::optional<std::vector<NetRewardData>> result_event_reward_datas() const;
    // The gold rewards split into clear gold (way Clear) and drop gold (ways Drop and EpicDrop), tested by
    // their flags, so that a first clear's gold still counts as clear gold.
    void GetResultGold(std::int32_t& clear, std::int32_t& drop) const;

private:
    bool m_Success = false;
    std::shared_ptr<const NetGameResultInfo> _baseInfo;
};
