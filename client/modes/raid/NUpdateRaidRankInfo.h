#pragma once

#include "client/wire/RaidRankingInfo.h"
#include "engine/core/Component.h"

#include <cstdint>
#include <string>

class NUpdateCardInstInfo;
namespace eng {
class GuiLabel;
}

// One row of the raid ranking (a component of the row template): a ranked player's rank, representative
// hero, level, name with user number, guild, and the share of the boss's hit points the player dealt. Names
// come from other players and are escaped before markup.
class NUpdateRaidRankInfo : public eng::Component {
    ENG_CLASS(NUpdateRaidRankInfo, eng::Component)
public:
    eng::Ref<NUpdateCardInstInfo> m_CardInfo;
    eng::Ref<eng::GuiLabel> m_lbRank;
    eng::Ref<eng::GuiLabel> m_lbLevel;
    eng::Ref<eng::GuiLabel> m_lbUserName;
    eng::Ref<eng::GuiLabel> m_lbGuild;
    eng::Ref<eng::GuiLabel> m_lbScore;

    void UpdateGui(const RaidRankingInfo& info);
    // Visits the ranked player's lobby; the player's own row is refused.
    void OnClick_Visit();
    // The share of the boss's full hit points: "100%" at or above them, two decimals below, "0%" without
    // full hit points.
    static std::string ScoreText(std::uint64_t damage, std::int64_t maxHp);

    const RaidRankingInfo& RankInfo() const { return m_RaidRankInfo; }

    // What the row shows, also written to its widgets when they are set.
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

ENG_OPERATIONS(NUpdateRaidRankInfo, ENG_OP(OnClick_Visit))
