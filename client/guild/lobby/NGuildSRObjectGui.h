#pragma once

#include "client/wire/NetGuildInfo.h"
#include "engine/core/Component.h"
#include "engine/core/Task.h"

#include <cstdint>
#include <optional>
#include <string>

namespace eng {
class GuiLabel;
class GuiSprite;
}  // namespace eng
class NGuildMark;

// A guild's row in the recommendation, search and ranking lists: its record, the join and information
// buttons and the check of its join conditions. Names, masters and introductions are other players' texts
// and are escaped before they reach the markup labels.
class NGuildSRObjectGui : public eng::Component {
    ENG_CLASS(NGuildSRObjectGui, eng::Component)
public:
    static constexpr const char* kPath = "bundle/gui/guild/NGuildSRObjectGui.prefab";
    static void RegisterTemplate();

    std::optional<NetGuildInfo> m_GuildInfo;
    eng::Ref<eng::GuiLabel> mGuildName, mGuildMaster, mGuildPoint, mGuildRank, mGuildLastRank, mGuildMember,
        mGuildIntro;
    eng::Ref<NGuildMark> mGuildMark;
    eng::Ref<eng::SceneObject> m_GuildPublic, m_GuildProtected;
    eng::Ref<eng::GuiSprite> m_GuildTierEmblem;
    eng::Ref<eng::GuiLabel> m_GuildTireNum;
    eng::Ref<eng::SceneObject> m_Emphasize;
    double m_RemainBattleTime = 0.0;

    void Start() override;
    virtual void UpdateGuildSRObjGui();
    void OnClick_JoinBtn();
    void OnNotify_Join();
    void OnNotify_Request();
    // The guild's battle-point and level conditions against the player's; a failure shows its box.
    bool CheckGuildJoinCondition();
    void OnClick_Infomation();
    void OnClick_Invade();
    void OnNotify_Invade() {}
    eng::Task UpdateGuildSRObjGuiCo();

    // The rank's move since last week as coloured markup: "[ffff40]NEW", "[ff4040]+N", "[4040ff]-N" or "-";
    // empty while unranked.
    static std::string RankMoveText(std::uint64_t rank, std::uint64_t lastWeekRank);
    // Draws a guild-war tier from league points into the emblem and the number label.
    static void DrawTier(std::uint32_t leaguePoints, eng::GuiSprite* emblem, eng::GuiLabel* number);
    // Opens the guild's detail dialog, asking the server first when the store does not know the guild.
    static void OpenDetail(std::uint64_t guildSeq);
};

ENG_OPERATIONS(NGuildSRObjectGui, ENG_OP(OnClick_JoinBtn), ENG_OP(OnNotify_Join), ENG_OP(OnNotify_Request),
               ENG_OP(OnClick_Infomation), ENG_OP(OnClick_Invade), ENG_OP(OnNotify_Invade))
