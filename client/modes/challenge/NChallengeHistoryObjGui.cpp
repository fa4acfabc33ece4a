/*
 * Draws one league match into a reusable row and starts a visit to the opponent. SetPvpHistoryInfo
 * stores the record and starts the drawing task, which blanks the row before it writes. The stored
 * record is also what the visit button reads later, so it has to stay in step with what is drawn.
 */
#include "client/modes/challenge/NChallengeHistoryObjGui.h"

#include "client/base/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <string>

// The sign picks the colour tag and the number brings its own minus: -12 gives "[cb0202]-12", 15
// gives "[0054ff]15", and 0 counts as not lost, so it is blue.
std::string NChallengeHistoryObjGui::PointText(std::int32_t points) {
    return eng::TextFormat::Format("{0}{1}", points < 0 ? "[cb0202]" : "[0054ff]", points);
}

void NChallengeHistoryObjGui::SetPvpHistoryInfo(std::optional<NetPvpHistoryInfo> record) {
    m_PvpHistoryInfo = std::move(record);
    // The record is kept even when the row is inactive; just the drawing is skipped.
    if (Owner().ActiveInHierarchy()) {
        StartTask(UpdateChallengeHistoryObjGuiCo());
    }
}

void NChallengeHistoryObjGui::Init() {
    for (const eng::Ref<eng::SceneObject>& marker : m_AttDefObjs) {
        if (eng::SceneObject* shown = marker.Get()) {
            shown->SetActive(false);
        }
    }
    for (const eng::Ref<eng::GuiLabel>* label :
         {&m_WinLose, &m_GetPoint, &m_NickName, &m_GuildName, &m_TireName, &m_PvpPoint}) {
        NChallengeRowParts::SetText(*label, std::string());
    }
}

eng::Task NChallengeHistoryObjGui::UpdateChallengeHistoryObjGuiCo() {
    // Rows are reused, so an earlier match's texts and markers are wiped first. Without a record
    // the row stays blank.
    Init();
    if (!m_PvpHistoryInfo) {
        co_return;
    }
    const NetPvpHistoryInfo& record = *m_PvpHistoryInfo;
    for (std::size_t k = 0; k < m_AttDefObjs.size(); ++k) {
        if (eng::SceneObject* marker = m_AttDefObjs[k].Get()) {
            // With two markers, type 1 hides element 0 and shows element 1; a type past the end
            // hides both.
            marker->SetActive(k == record.type);
        }
    }
    // Stays empty for a result that is neither a win nor a loss, which leaves the label blank.
    std::string outcome;
    if (record.gameresult == NGameResult::LOSE) {
        outcome = eng::TextFormat::Format("[cb0202]{0}", NUtil::Localize("Label_Lose"));
    } else if (record.gameresult == NGameResult::WIN) {
        outcome = eng::TextFormat::Format("[0054ff]{0}", NUtil::Localize("Label_Win"));
    }
    NChallengeRowParts::SetText(m_WinLose, outcome);
    NChallengeRowParts::SetText(m_GetPoint, PointText(record.get_lp_point));
    // Another player's names are shown as written, never read as markup.
    NChallengeRowParts::SetText(
        m_NickName, eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(record.t_nick_name),
                                            record.t_user_seq));
    NChallengeRowParts::SetText(m_GuildName, eng::GuiLabel::EscapeMarkup(record.t_guild_name));
    NChallengeRowParts::SetText(m_PvpPoint, NUtil::GetMoneyString(std::to_string(record.t_lp_point)));
    NChallengeRowParts::ShowTitleCard(m_SpTitleCard, record.t_master_card_index);
    NChallengeRowParts::SetText(
        m_TireName, NChallengeRowParts::TierGroupName(NDataManager::FindPvpTierGroupByLP(record.t_lp_point)));
    co_await eng::NextFrame{};
}

void NChallengeHistoryObjGui::OnClick_Visit() {
    NSession* session = NSession::Existing();
    if (!session || !m_PvpHistoryInfo) {
        return;
    }
    // A player cannot visit himself: a notice opens and no visit is started.
    if (m_PvpHistoryInfo->t_user_seq == NChallengeRankObjGui::MyUserSeq()) {
        NOkMessageBox::OpenNotice("ERROR_VISIT_MYSELF");
        return;
    }
    session->StartTask(session->Process_Visit(m_PvpHistoryInfo->t_user_seq, m_PvpHistoryInfo->t_nick_name,
                                              TroopType::Troop_Pvp));
}
