#pragma once

#include "client/model/modes/NSurvivalUserRankInfo.h"
#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTable;
}  // namespace eng

// One row of a death temple ranking: the player's title hero, name, guild, league points with their tier,
// and the rank coloured for the top places; its button visits that player.
class NSurvivalRankObjGui : public eng::Component {
    ENG_CLASS(NSurvivalRankObjGui, eng::Component)
public:
    eng::Ref<eng::GuiSprite> m_SpTitleCard;
    eng::Ref<eng::GuiLabel> m_NickName;
    eng::Ref<eng::GuiLabel> m_GuildName;
    eng::Ref<eng::GuiLabel> m_TireName;
    eng::Ref<eng::GuiLabel> m_PvpPoint;
    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_RankDesc;
    eng::Ref<eng::GuiLabel> m_TireNum;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiSprite> m_TireEmblem;
    eng::Ref<eng::GuiTable> m_RankTable;
    int m_DefaultRankFontSize = 24;
    int m_TopRankFontSize = 24;
    int m_DefaultRankDescFontSize = 24;
    int m_TopRankDescFontSize = 24;
    eng::Color m_DefaultRankFontColor = eng::Color::White();
    std::vector<eng::Color> m_TopRankFontColor;

    const std::shared_ptr<const NSurvivalUserRankInfo>& SurvivalUserRankInfo() const {
        return m_SurvivalUserRankInfo;
    }
    // Keeps the row's player; an active row draws it at once.
    void SetSurvivalUserRankInfo(std::shared_ptr<const NSurvivalUserRankInfo> info);
    void Init();
    void UpdateChallengeRankObjGui();
    void GetRankFontInfo(std::int32_t rank, eng::Color& color, int& rankSize, int& descSize) const;
    void OnClick_Visit();
    // Oneself: the session's account, by its user number.
    static std::uint64_t MyUserSeq();

private:
    std::shared_ptr<const NSurvivalUserRankInfo> m_SurvivalUserRankInfo;
};

ENG_OPERATIONS(NSurvivalRankObjGui, ENG_OP(OnClick_Visit))
