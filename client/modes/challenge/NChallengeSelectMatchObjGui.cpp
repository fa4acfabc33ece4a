/*
 * Keeps one opponent for a row, draws the row from it and answers its two buttons. Setting the
 * opponent stores it and then starts the redraw task, which blanks the texts, switches between the
 * filled and the empty look and fills in the details. Both click handlers go back to the stored
 * opponent and do nothing without its net record.
 */
#include "client/modes/challenge/NChallengeSelectMatchObjGui.h"

#include "client/base/NUtil.h"
#include "client/model/battle/NStageInstance.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/challenge/NPanelChallengeSelectMatchDetailGui.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

using NChallengeRowParts::SetText;

void NChallengeSelectMatchObjGui::SetPvpNetRivalInfo(std::optional<NChallengeInven::RivalInstance> rival) {
    m_PvpNetRivalInfo = std::move(rival);
    // An inactive row just stores the opponent, so whoever activates it later has to start the
    // redraw too.
    if (Owner().ActiveInHierarchy()) {
        StartTask(UpdateChallengeSelectObjGuiCo());
    }
}

void NChallengeSelectMatchObjGui::Init() {
    SetText(m_NickName, "");
    SetText(m_GuildName, "");
    SetText(m_TireName, "");
    SetText(m_PvpPoint, "");
    SetText(m_BattlePoint, "");
}

eng::Task NChallengeSelectMatchObjGui::UpdateChallengeSelectObjGuiCo() {
    // Blanking comes first, or the early return below would leave the previous opponent's names
    // and points.
    Init();
    const bool exists = m_PvpNetRivalInfo.has_value();
    if (eng::SceneObject* state = m_StateExist.Get()) {
        state->SetActive(exists);
    }
    if (eng::SceneObject* state = m_StateNotExist.Get()) {
        state->SetActive(!exists);
    }
    // An opponent without its net record still counts as existing: the filled look is on, but the
    // texts stay blank.
    if (!exists || !m_PvpNetRivalInfo->net) {
        co_return;
    }
    const NetRivalInfo& rival = *m_PvpNetRivalInfo->net;
    // Another player's names are shown as written, never read as markup.
    SetText(m_NickName, eng::GuiLabel::EscapeMarkup(rival.nick_name));
    SetText(m_GuildName, eng::GuiLabel::EscapeMarkup(rival.guild_name));
    SetText(m_BattlePoint, NUtil::GetMoneyString(std::to_string(rival.battle_point)));
    SetText(m_PvpPoint, NUtil::GetMoneyString(std::to_string(rival.mmr_point)));
    NChallengeRowParts::ShowTitleCard(m_SpTitleCard, rival.marstercard_index);
    NChallengeRowParts::ShowTierOfPoints(rival.mmr_point, m_TireName, m_GroupEmblem, m_TireEmblem, m_TireNum);
    co_await eng::NextFrame{};
}

void NChallengeSelectMatchObjGui::OnClick_Detail() {
    if (!m_PvpNetRivalInfo || !m_PvpNetRivalInfo->net) {
        return;
    }
    const std::uint64_t seq = m_PvpNetRivalInfo->net->user_seq;
    NPanelChallengeSelectMatchDetailGui::SetSelectRivalSeq(seq);
    // The store's entry knows whether the troop came since this row was drawn.
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (league && league->m_SelectMatchList) {
        for (const NChallengeInven::RivalInstance& rival : *league->m_SelectMatchList) {
            // A set dirty flag means the troop is there, so the panel opens and the return spares
            // the request.
            if (rival.net && rival.net->user_seq == seq && rival.dirty) {
                NPanelChallengeSelectMatchDetailGui::Open();
                return;
            }
        }
    }
    // Also reached when the store or its list is absent, or the list no longer holds this
    // opponent.
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_PvpRivalInfo(seq));
    }
}

void NChallengeSelectMatchObjGui::OnClick_StartGame() {
    if (!m_PvpNetRivalInfo || !m_PvpNetRivalInfo->net) {
        return;
    }
    if (NChallengeInven* league = NChallengeInven::sm_Instance.Get()) {
        // The start call is given no opponent, so the choice is put in the store before it.
        league->TrySelectMatchSeq = m_PvpNetRivalInfo->net->user_seq;
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartPvpGame(false);
    }
}
