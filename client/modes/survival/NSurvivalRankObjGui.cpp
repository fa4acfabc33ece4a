/*
 * Fills one ranking row from a shared, read-only player record. SetSurvivalUserRankInfo stores the
 * record and draws it if the row is active; UpdateChallengeRankObjGui clears the labels, then
 * writes name, guild, points, rank and tier. OnClick_Visit uses the same stored record, so the
 * button visits the player the row was last given.
 */
#include "client/modes/survival/NSurvivalRankObjGui.h"

#include "client/base/NUtil.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NRankFont.h"
#include "client/model/NUserInstance.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

std::uint64_t NSurvivalRankObjGui::MyUserSeq() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // Returns 0 when no user instance exists.
    return user ? user->UserSeq() : 0;
}

void NSurvivalRankObjGui::SetSurvivalUserRankInfo(std::shared_ptr<const NSurvivalUserRankInfo> info) {
    m_SurvivalUserRankInfo = std::move(info);
    // An inactive row just keeps the record; it is not drawn by this call.
    if (Owner().ActiveInHierarchy()) {
        UpdateChallengeRankObjGui();
    }
}

void NSurvivalRankObjGui::Init() {
    NChallengeRowParts::SetText(m_NickName, "");
    NChallengeRowParts::SetText(m_GuildName, "");
    NChallengeRowParts::SetText(m_TireName, "");
    NChallengeRowParts::SetText(m_PvpPoint, "");
    NChallengeRowParts::SetText(m_Rank, "");
}

void NSurvivalRankObjGui::UpdateChallengeRankObjGui() {
    // Clearing comes first, so a row without a record shows empty texts and not those of the
    // player it held before.
    Init();
    if (!m_SurvivalUserRankInfo) {
        return;
    }
    const NetDeathTempleRankingInfo& row = m_SurvivalUserRankInfo->PvPRankingInfo();
    // Other players' names are shown as written, never read as markup.
    NChallengeRowParts::SetText(
        m_NickName,
        eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(row.nick_name), row.user_seq));
    NChallengeRowParts::SetText(m_GuildName, eng::GuiLabel::EscapeMarkup(row.guild_name));
    // The points are grouped as money is; the same death_point value picks the tier name and
    // emblems below.
    NChallengeRowParts::SetText(m_PvpPoint, NUtil::GetMoneyString(std::to_string(row.death_point)));
    eng::Color color;
    int rankSize = 0;
    int descSize = 0;
    // The rank picks colour and sizes through three out-parameters, which are then put back into
    // an NRankFont to draw the number and its description.
    GetRankFontInfo(m_SurvivalUserRankInfo->PvpRank(), color, rankSize, descSize);
    NRankFont{color, rankSize, descSize}.Show(m_Rank.Get(), std::to_string(row.rank), m_RankDesc.Get(),
                                              m_RankTable.Get());
    NChallengeRowParts::ShowTitleCard(m_SpTitleCard, row.master_card_index);
    NChallengeRowParts::ShowTierOfPoints(row.death_point, m_TireName, m_GroupEmblem, m_TireEmblem, m_TireNum);
}

void NSurvivalRankObjGui::GetRankFontInfo(std::int32_t rank, eng::Color& color, int& rankSize,
                                          int& descSize) const {
    const NRankFont font =
        NRankFont::Of(rank, m_TopRankFontColor, m_TopRankFontSize, m_TopRankDescFontSize,
                      m_DefaultRankFontColor, m_DefaultRankFontSize, m_DefaultRankDescFontSize);
    color = font.color;
    rankSize = font.rankSize;
    descSize = font.descSize;
}

void NSurvivalRankObjGui::OnClick_Visit() {
    NSession* session = NSession::Existing();
    if (!session || !m_SurvivalUserRankInfo) {
        return;
    }
    const NetDeathTempleRankingInfo& row = m_SurvivalUserRankInfo->PvPRankingInfo();
    // Visiting oneself is refused with a notice, before any task is started.
    if (row.user_seq == MyUserSeq()) {
        NOkMessageBox::OpenNotice("ERROR_VISIT_MYSELF");
        return;
    }
    session->StartTask(session->Process_Visit(row.user_seq, row.nick_name, TroopType::Troop_Pvp));
}
