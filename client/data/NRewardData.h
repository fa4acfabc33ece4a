#pragma once

#include "client/wire/NRewardReposit.h"
#include "client/wire/NRewardWay.h"

#include <cstdint>
#include <memory>
#include <span>
#include <string_view>
#include <vector>

struct NCardData;
struct NChanceTable;
struct NItemData;

// A bundle of rewards: experience, the entries shown at a glance and the ordered reward entries. The rows
// serve the screens that show what can be obtained; what a player receives is the server's decision.
struct NRewardData {
    // A representative entry.
    struct NRepositIndexCount {
        NRewardReposit reposit = NRewardReposit::None;
        int index = 0;
        int count = 0;
    };
    // One line of a reward list: a hero, an item or a currency (by the item id that stands for it).
    struct RewardInfo {
        NRewardWay obtain = NRewardWay::None;
        NRewardReposit reposit = NRewardReposit::None;
        int index = 0;
        int min = 0;
        int max = 0;
        bool operator==(const RewardInfo&) const = default;
    };
    using ItemRows = std::vector<std::shared_ptr<const NItemData>>;
    using CardRows = std::vector<std::shared_ptr<const NCardData>>;

    // The base of the reward entries: the ways the entry is obtained, and what every kind answers.
    struct NRewardBase {
        // None asks for a drawn count, for screens that show one number.
        enum class CountType : std::int32_t { None = 0, Min = 1, Max = 2 };

        virtual ~NRewardBase() = default;
        NRewardWay m_RewardObtain = NRewardWay::None;

        virtual NRewardReposit Reposit() const { return NRewardReposit::ItemInven; }
        virtual int GetCount(CountType type) const = 0;
        virtual std::shared_ptr<const NChanceTable> GetChanceTable() const { return nullptr; }
        virtual bool IsChance() const { return false; }
        virtual float Chance() const { return 0.0f; }
        // The distinct item (hero) rows the entry's chance table can yield, in group order; empty when the
        // table is missing or stores something else.
        virtual ItemRows GetItems() const;
        virtual CardRows GetCards() const;
        // Whether the entry can yield that hero or item row (one that exists), as its lines would show it.
        virtual bool Yields(NRewardReposit reposit, int index) const;
    };
    // A fixed item.
    struct NRewardBaseItem : NRewardBase {
        int m_RewardItem = 0;
        float m_ObtainChance = 0.0f;
        int m_CountMin = 0;
        int m_CountMax = 0;

        int GetCount(CountType type) const override;
        // The chance table of the item row (a lottery item), or null.
        std::shared_ptr<const NChanceTable> GetChanceTable() const override;
        bool IsChance() const override { return GetChanceTable() != nullptr; }
        float Chance() const override { return m_ObtainChance; }
        // One element: the item row, null when it is missing.
        ItemRows GetItems() const override { return {RewardItem()}; }
        std::shared_ptr<const NItemData> RewardItem() const;
        // Its one row, looked up only when it is the one asked for.
        bool Yields(NRewardReposit reposit, int index) const override {
            return reposit == NRewardReposit::ItemInven && m_RewardItem == index && RewardItem() != nullptr;
        }
    };
    // A draw from a chance table.
    struct NRewardChance : NRewardBase {
        std::shared_ptr<const NChanceTable> m_ChanceTable;
        float m_ObtainChance = 0.0f;
        int m_CountMin = 0;
        int m_CountMax = 0;

        NRewardReposit Reposit() const override;
        int GetCount(CountType type) const override;
        std::shared_ptr<const NChanceTable> GetChanceTable() const override { return m_ChanceTable; }
        bool IsChance() const override { return true; }
        float Chance() const override { return m_ObtainChance; }
    };
    // A chance item or a selectable item.
    struct NRewardChanceItem : NRewardBase {
        int m_RewardChanceItem = 0;
        int m_Count = 0;

        int GetCount(CountType) const override { return m_Count; }
        std::shared_ptr<const NChanceTable> GetChanceTable() const override;
        bool IsChance() const override { return GetChanceTable() != nullptr; }
        // The item row alone; empty when it is missing.
        ItemRows GetItems() const override;
        std::shared_ptr<const NItemData> RewardChanceItem() const;
    };
    // An amount of one currency.
    struct NRewardAmountInfo : NRewardBase {
        NRewardReposit m_Reposit = NRewardReposit::None;
        float m_ObtainChance = 0.0f;
        int m_CountMin = 0;
        int m_CountMax = 0;

        NRewardReposit Reposit() const override { return m_Reposit; }
        int GetCount(CountType type) const override;
        float Chance() const override { return m_ObtainChance; }
    };

    int m_RewardIndex = 0;
    std::vector<NRepositIndexCount> m_Representatives;
    int m_RewardAccountExp = 0;
    int m_RewardCardExp = 0;
    std::vector<std::shared_ptr<NRewardBase>> m_Rewards;

    void AddReward(std::shared_ptr<NRewardBase> reward) { m_Rewards.push_back(std::move(reward)); }

    // The first representative when it names a store and a row; null otherwise.
    const NRepositIndexCount* Representative() const;
    // Every entry's lines; a hero or item met again adds its counts to its line, currencies get a line each.
    std::vector<RewardInfo> GetRewardAll() const;
    // The lines of the entries obtained by one of the ways (OR'ed) and, with stores given, landing in one of
    // them; a hero or item met again is skipped. Empty for no ways or no retained entry.
    std::vector<RewardInfo> GetRewards(std::span<const NRewardWay> ways,
                                       const std::vector<NRewardReposit>* reposits) const;
    std::vector<RewardInfo> GetRewards(NRewardWay mask, const std::vector<NRewardReposit>* reposits) const;
    // Whether an entry obtained by one of the ways (OR'ed) puts that hero or item row into the store: what
    // GetRewards would list, without building the lines.
    bool Gives(NRewardWay mask, NRewardReposit reposit, int index) const;
    // The first line of GetRewards, or null.
    std::shared_ptr<RewardInfo> GetReward(std::span<const NRewardWay> ways,
                                          const std::vector<NRewardReposit>* reposits) const;

    // What a won clear of a stage pays in experience, as its start dialog shows it and the server pays it:
    // each figure is the stage row's own where it gives one, otherwise the sum of the stage's reward rows'.
    struct ClearExp {
        int account = 0;
        int card = 0;
    };
    static ClearExp StageClearExp(ClearExp stageRow, ClearExp rewardRows);

    // The currency stores, and the same without dagger, light key, portal and skull.
    static bool IsWealth(NRewardReposit reposit);
    static bool IsWealthType(NRewardReposit reposit);
    // The ways a text names: None for the empty text, silently; names joined by ',' combine their bits.
    static NRewardWay ToRewardObtain(std::string_view text);
    // The drawn-count rule of the entries with a count range.
    static int DrawCount(NRewardBase::CountType type, int countMin, int countMax);

private:
    using CountType = NRewardBase::CountType;
    std::vector<RewardInfo> BuildLines(const std::vector<const NRewardBase*>& entries,
                                       bool mergeCounts) const;
};
