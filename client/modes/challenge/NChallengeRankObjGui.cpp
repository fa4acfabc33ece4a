/*
 * Fills one ranking row from a shared rank entry and answers its buttons. The setters only store
 * the entry and raise m_Update; the next Update does the drawing, so a list can fill many rows
 * without drawing inside its loop. The buttons read the same stored entry, and each does nothing
 * while there is no entry or no session. Opening a player's details or visiting from the season
 * panel also leaves a restore mark on the league screen.
 */
#include "client/modes/challenge/NChallengeRankObjGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/gui/NManagerBase.h"
#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NRankFont.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/modes/challenge/NSceneChallengeRootGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

using NChallengeRowParts::SetText;

std::uint64_t NChallengeRankObjGui::MyUserSeq() {
    return NEncoder::StrToULong(NConfigManager::LastSessionKey());
}

void NChallengeRankObjGui::SetPvpUserRankInfo(std::shared_ptr<const NPvpUserRankInfo> row) {
    SetPvpUserRankInfo(std::move(row), MyUserSeq());
}

// Several calls within one frame cost a single redraw, which shows the last entry set.
void NChallengeRankObjGui::SetPvpUserRankInfo(std::shared_ptr<const NPvpUserRankInfo> row,
                                              std::uint64_t myUserSeq) {
    m_PvpUserRankInfo = std::move(row);
    m_MyUserSeq = myUserSeq;
    m_Update = true;
}

void NChallengeRankObjGui::Update() {
    if (m_Update) {
        // Lowered before the drawing, so an entry set while the row is being drawn still gets its
        // own redraw on the next frame.
        m_Update = false;
        UpdateChallengeRankObjGui();
    }
}

void NChallengeRankObjGui::Init() {
    SetText(m_NickName, "");
    SetText(m_GuildName, "");
    SetText(m_TireName, "");
    SetText(m_PvpPoint, "");
    SetText(m_Rank, "");
    SetText(m_lbSeasonNumber, "");
    if (eng::SceneObject* flag = m_MyFlag.Get()) {
        flag->SetActive(false);
    }
}

void NChallengeRankObjGui::UpdateChallengeRankObjGui() {
    // A reused row still carries the texts of its former entry, and a season number of 0 writes
    // nothing below, so the texts are emptied first. With a null entry the row stops here: blank
    // texts, no own mark, and the sprites as they were.
    Init();
    if (!m_PvpUserRankInfo) {
        return;
    }
    const NPvpUserRankInfo& row = *m_PvpUserRankInfo;
    // One's own row by user number: nicknames are not unique.
    if (eng::SceneObject* flag = m_MyFlag.Get()) {
        // A user number of 0 means that no session key is saved, so it must not match any row.
        flag->SetActive(m_MyUserSeq != 0 && row.user_seq() == m_MyUserSeq);
    }
    // Other players' names are shown as written, never read as markup.
    SetText(m_NickName, eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(row.nick_name()),
                                                row.user_seq()));
    SetText(m_GuildName, eng::GuiLabel::EscapeMarkup(row.guild_name()));
    if (row.SeasonNumber() != 0) {
        SetText(m_lbSeasonNumber, std::to_string(row.SeasonNumber()));
    }
    SetText(m_PvpPoint, NUtil::GetMoneyString(std::to_string(row.lp_point())));
    eng::Color color;
    int rankSize = 0;
    int descSize = 0;
    // The font lookup takes a 32-bit rank and gets the low 32 bits; the text below prints the
    // whole value.
    GetRankFontInfo(static_cast<std::int32_t>(row.rank() & 0xFFFFFFFFu), color, rankSize, descSize);
    NRankFont{color, rankSize, descSize}.Show(m_Rank.Get(), std::to_string(row.rank()), m_RankDesc.Get(),
                                              m_RankTable.Get());
    NChallengeRowParts::ShowTitleCard(m_SpTitleCard, row.master_card_index());
    NChallengeRowParts::ShowTierOfPoints(row.lp_point(), m_TireName, m_GroupEmblem, m_TireEmblem, m_TireNum);
}

void NChallengeRankObjGui::GetRankFontInfo(std::int32_t rank, eng::Color& color, int& rankSize,
                                           int& descSize) const {
    const NRankFont font = NRankFont::Of(rank, m_TopRankFontColor, m_TopRankFontSize, m_TopRankDescFontSize,
                                         m_DefaultRankFontColor, m_DefaultRankFontSize, m_DefaultRankDescFontSize);
    color = font.color;
    rankSize = font.rankSize;
    descSize = font.descSize;
}

void NChallengeRankObjGui::OnClick_SeasonDetail() {
    if (!NSession::Existing() || !m_PvpUserRankInfo) {
        return;
    }
    // Season number 0 stands for an entry without a season, so there is nothing to open.
    if (m_PvpUserRankInfo->SeasonNumber() == 0) {
        NOkMessageBox::OpenNotice("Message_Challenge_NoSeasonRecord");
        return;
    }
    // PushDialog takes only a path and a caching type, so the season has to be stored statically
    // before the panel is opened. A panel that is already open is reloaded in place and not pushed
    // a second time.
    NPanelChallengeSeasonRankGui::SetSeason(m_PvpUserRankInfo->SeasonNumber());
    if (NPanelChallengeSeasonRankGui* open = NPanelChallengeSeasonRankGui::sm_Instance.Get()) {
        open->Reload(m_PvpUserRankInfo->SeasonNumber());
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelChallengeSeasonRankGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NChallengeRankObjGui::OnClick_SeasonUserDetail() {
    NSession* session = NSession::Existing();
    if (!session || !m_PvpUserRankInfo) {
        return;
    }
    // Stricter than the season button: a row with a season but rank 0 names no ranked player to
    // ask about.
    if (m_PvpUserRankInfo->SeasonNumber() == 0 || m_PvpUserRankInfo->rank() == 0) {
        NOkMessageBox::OpenNotice("Message_Challenge_NoSeasonRecord");
        return;
    }
    // The season panel reopens when the league screen starts again after the visit.
    if (NPanelChallengeSeasonRankGui::sm_Instance.Get()) {
        NSceneChallengeRootGui::SetRestore(NSceneChallengeRootGui::RestoreGui::HofDetail);
    }
    session->StartTask(session->Process_PvpHallOfFameRankUserInfo(m_PvpUserRankInfo));
}

void NChallengeRankObjGui::OnClick_Visit() {
    NSession* session = NSession::Existing();
    if (!session || !m_PvpUserRankInfo) {
        return;
    }
    // Reads the own number anew and does not use m_MyUserSeq, which holds whatever the caller
    // passed when the row was filled.
    if (m_PvpUserRankInfo->user_seq() == MyUserSeq()) {
        NOkMessageBox::OpenNotice("ERROR_VISIT_MYSELF");
        return;
    }
    // The mark is set only when the visit starts from the open season panel; a visit from a plain
    // ranking page leaves the restore value alone.
    if (NPanelChallengeSeasonRankGui::sm_Instance.Get()) {
        NSceneChallengeRootGui::SetRestore(NSceneChallengeRootGui::RestoreGui::HofDetail);
    }
    session->StartTask(session->Process_Visit(m_PvpUserRankInfo->user_seq(), m_PvpUserRankInfo->nick_name(),
                                              TroopType::Troop_Pvp));
}
