#pragma once

#include "engine/core/Component.h"
#include "engine/math/Color.h"

#include <cstdint>
#include <memory>
#include <vector>

namespace eng {
class GuiLabel;
class GuiSprite;
class GuiTable;
class SceneObject;
}  // namespace eng
class NPvpUserRankInfo;

// One row of a league ranking page: rank, name, guild, points and tier of one player, with the buttons of
// a hall-of-fame row and a visit.
class NChallengeRankObjGui : public eng::Component {
    ENG_CLASS(NChallengeRankObjGui, eng::Component)
public:
    // The shown row; setting it redraws the row on the next frame. A list hands every row the player's own
    // user number (MyUserSeq), read once for all of them: it is read from the protected settings.
    const std::shared_ptr<const NPvpUserRankInfo>& PvpUserRankInfo() const { return m_PvpUserRankInfo; }
    void SetPvpUserRankInfo(std::shared_ptr<const NPvpUserRankInfo> row);
    void SetPvpUserRankInfo(std::shared_ptr<const NPvpUserRankInfo> row, std::uint64_t myUserSeq);
    bool m_Update = false;

    eng::Ref<eng::SceneObject> m_MyFlag;
    eng::Ref<eng::GuiSprite> m_SpTitleCard;
    eng::Ref<eng::GuiLabel> m_NickName;
    eng::Ref<eng::GuiLabel> m_GuildName;
    eng::Ref<eng::GuiLabel> m_lbSeasonNumber;
    eng::Ref<eng::GuiLabel> m_PvpPoint;
    eng::Ref<eng::GuiLabel> m_Rank;
    eng::Ref<eng::GuiLabel> m_RankDesc;
    eng::Ref<eng::GuiTable> m_RankTable;
    // Element k colours rank k + 1; other ranks take the default colour and sizes.
    eng::Color m_DefaultRankFontColor = eng::Color::White();
    std::vector<eng::Color> m_TopRankFontColor;
    int m_DefaultRankFontSize = 24;
    int m_DefaultRankDescFontSize = 24;
    int m_TopRankFontSize = 24;
    int m_TopRankDescFontSize = 24;
    eng::Ref<eng::GuiLabel> m_TireName;
    eng::Ref<eng::GuiLabel> m_TireNum;
    eng::Ref<eng::GuiSprite> m_GroupEmblem;
    eng::Ref<eng::GuiSprite> m_TireEmblem;

    void Update() override;
    // Empties the texts and hides one's own mark.
    void Init();
    void UpdateChallengeRankObjGui();
    // The colour and font sizes of that rank (rank 0 counts as the first).
    void GetRankFontInfo(std::int32_t rank, eng::Color& color, int& rankSize, int& descSize) const;
    // Shows the row's season in the season panel, opening it when it is not open.
    void OnClick_SeasonDetail();
    // Asks for the row's player only when the row names a season and a rank; otherwise says the row has no
    // season's record.
    void OnClick_SeasonUserDetail();
    // Visits the row's player; oneself (the session's user number) is refused.
    void OnClick_Visit();

    // The player's own user number: the saved session key's number, 0 when there is none.
    static std::uint64_t MyUserSeq();

private:
    std::shared_ptr<const NPvpUserRankInfo> m_PvpUserRankInfo;
    std::uint64_t m_MyUserSeq = 0;
};

ENG_OPERATIONS(NChallengeRankObjGui, ENG_OP(OnClick_SeasonDetail), ENG_OP(OnClick_SeasonUserDetail),
               ENG_OP(OnClick_Visit))
