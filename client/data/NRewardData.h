#pragma once

#include "client/net/NRewardReposit.h"
#include "client/net/NRewardWay.h"

#include <memory>
#include <string_view>
#include <vector>

struct NChanceTable;

// A bundle of rewards: experience, the entries shown at a glance and the ordered reward entries.
struct NRewardData {
    // A representative entry.
    struct NRepositIndexCount {
        NRewardReposit reposit = NRewardReposit::None;
        int index = 0;
        int count = 0;
    };
    // The base of the reward entries: the ways the entry is obtained.
    struct NRewardBase {
        virtual ~NRewardBase() = default;
        NRewardWay m_RewardObtain = NRewardWay::None;
    };
    // A fixed item.
    struct NRewardBaseItem : NRewardBase {
        int m_RewardItem = 0;
        float m_ObtainChance = 0.0f;
        int m_CountMin = 0;
        int m_CountMax = 0;
    };
    // A draw from a chance table.
    struct NRewardChance : NRewardBase {
        std::shared_ptr<const NChanceTable> m_ChanceTable;
        float m_ObtainChance = 0.0f;
        int m_CountMin = 0;
        int m_CountMax = 0;
    };
    // A chance item or a selectable item.
    struct NRewardChanceItem : NRewardBase {
        int m_RewardChanceItem = 0;
        int m_Count = 0;
    };
    // An amount of one currency.
    struct NRewardAmountInfo : NRewardBase {
        NRewardReposit m_Reposit = NRewardReposit::None;
        float m_ObtainChance = 0.0f;
        int m_CountMin = 0;
        int m_CountMax = 0;
    };

    int m_RewardIndex = 0;
    std::vector<NRepositIndexCount> m_Representatives;
    int m_RewardAccountExp = 0;
    int m_RewardCardExp = 0;
    std::vector<std::shared_ptr<NRewardBase>> m_Rewards;

    void AddReward(std::shared_ptr<NRewardBase> reward) { m_Rewards.push_back(std::move(reward)); }

    // The ways a text names: None for the empty text, silently; names joined by ',' combine their bits.
    static NRewardWay ToRewardObtain(std::string_view text);
};
