/*
 * Fills one row of the history from its own copy of a network entry. SetNetHistory stores the copy
 * and redraws; UpdateHistory writes the names, then lets invade_type choose between the result
 * with the ore won (0) and the ore lost with a revenge button or label (1). The revenge tap works
 * from the same copy and does nothing before an entry is set.
 */
#include "client/modes/invade/NInvadeHistoryGui.h"

#include "client/base/NUtil.h"
#include "client/model/modes/NInvadeInven.h"
#include "client/modes/challenge/NChallengeRowParts.h"
#include "client/modes/invade/NInvadeGuiParts.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"

void NInvadeHistoryGui::SetNetHistory(const NetInvadeHistory& history) {
    m_NetHistory = history;
    UpdateHistory();
}

// The limits are tested from the highest down, so the first match decides: 80 misses 100 but
// passes 76 and gives "Label_Invade_Clear_Step_2", while 5 falls through to "Label_Invade_Fail".
const char* NInvadeHistoryGui::ResultKey(int clearStep) {
    if (clearStep >= 100) {
        return "Label_Invade_Clear_Step_1";
    }
    if (clearStep >= 76) {
        return "Label_Invade_Clear_Step_2";
    }
    if (clearStep >= 54) {
        return "Label_Invade_Clear_Step_3";
    }
    if (clearStep >= 30) {
        return "Label_Invade_Clear_Step_4";
    }
    if (clearStep >= 6) {
        return "Label_Invade_Clear_Step_5";
    }
    return "Label_Invade_Fail";
}

void NInvadeHistoryGui::UpdateHistory() {
    using NInvadeGuiParts::SetText;
    using NInvadeGuiParts::Show;
    if (!m_NetHistory) {
        return;
    }
    const NetInvadeHistory& history = *m_NetHistory;
    NChallengeRowParts::ShowTitleCard(m_SpTitleCard, history.target_master_card_index);
    // Other players' names are their own text: shown as written, never read as markup.
    SetText(m_TxNickName, eng::GuiLabel::EscapeMarkup(history.target_nick_name));
    SetText(m_TxGuildName, eng::GuiLabel::EscapeMarkup(history.target_guild_name));
    const auto showLabel = [](const eng::Ref<eng::GuiLabel>& label, bool show) {
        if (eng::GuiLabel* live = label.Get(); live && live->Owner().ActiveSelf() != show) {
            live->Owner().SetActive(show);
        }
    };
    // Rows are reused, so the switched widgets return to a known state first. Otherwise a row that
    // last showed an avenged invasion would keep that label.
    showLabel(m_TxResult, true);
    Show(m_BtnRevenge, false);
    showLabel(m_TxRevengeResult, false);
    const std::string ore = NUtil::GetMoneyString(std::to_string(history.invade_gold_ore));
    if (history.invade_type == 0) {
        SetText(m_TxResult, NUtil::Localize(ResultKey(history.clear_step)));
        // Zero carries no sign; any other amount gets a plus here and a minus for an invasion
        // suffered.
        SetText(m_TxGoldOre, history.invade_gold_ore == 0 ? ore : "+" + ore);
    } else if (history.invade_type == 1) {
        // The button and the label exclude each other: is_revenge 0 shows the button, any other
        // value the label.
        Show(m_BtnRevenge, history.is_revenge == 0);
        showLabel(m_TxRevengeResult, history.is_revenge != 0);
        showLabel(m_TxResult, false);
        SetText(m_TxGoldOre, history.invade_gold_ore == 0 ? ore : "-" + ore);
    }
}

void NInvadeHistoryGui::OnClick_Revenge() {
    if (!m_NetHistory) {
        return;
    }
    if (NInvadeInven* invade = NInvadeInven::sm_Instance.Get()) {
        invade->PacketInvadeDeck();
        // Stored before the request starts, so the entry is in place when the answer comes.
        invade->NetRevenge = *m_NetHistory;
    }
    if (NSession* session = NSession::sm_Session()) {
        session->StartTask(session->Process_InvadeRevenge(m_NetHistory->history_seq), "Process_InvadeRevenge");
    }
}
