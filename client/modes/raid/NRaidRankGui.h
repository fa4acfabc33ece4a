#pragma once

#include "client/net/wire/RaidRankingInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// One row of the raid ranking: a ranked player's rank, level, name with user number, guild, and the share of
// the boss's hit points the player dealt. Names come from other players and are escaped before markup.
class NUpdateRaidRankInfo {
public:
    void UpdateGui(const RaidRankingInfo& info);
    // Visits the ranked player's lobby; the player's own row is refused.
    void OnClick_Visit();
    // The share of the boss's full hit points: "100%" at or above them, two decimals below, "0%" without
    // full hit points.
    static std::string ScoreText(std::uint64_t damage, std::int64_t maxHp);

    const RaidRankingInfo& RankInfo() const { return m_RaidRankInfo; }

    bool m_Active = true;
    int m_CardIndex = 0;
    std::string m_RankText;
    std::string m_LevelText;
    std::string m_UserNameText;
    std::string m_GuildText;
    std::string m_ScoreText;

private:
    RaidRankingInfo m_RaidRankInfo;
    bool m_HasInfo = false;
};

// The raid information panel's ranking tab: the damage ranking of the boss on show, highest damage first,
// on pooled rows.
class NRaidRankGui : public eng::Component {
    ENG_CLASS(NRaidRankGui, eng::Component)
public:
    static inline eng::Ref<NRaidRankGui> sm_Instance;

    void Awake() override;
    void OnDestroy() override;

    // Sorts the list in place (it is the one stored on the boss row) and fills a row per record.
    void InitRaidRankList(std::vector<RaidRankingInfo>& rankList);
    // Highest damage first; equal damage compares equal.
    static int ComparerHightScore(const RaidRankingInfo& a, const RaidRankingInfo& b);

    // The rows on show, in order.
    const std::vector<std::shared_ptr<NUpdateRaidRankInfo>>& Rows() const { return m_Shown; }
    bool NoticeShown() const { return m_NoticeShown; }

private:
    std::vector<std::shared_ptr<NUpdateRaidRankInfo>> m_Rows;
    std::vector<std::shared_ptr<NUpdateRaidRankInfo>> m_Shown;
    bool m_NoticeShown = false;
};

ENG_OPERATIONS(NRaidRankGui)
