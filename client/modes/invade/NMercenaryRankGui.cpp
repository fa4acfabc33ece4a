/*
 * Draws one row of the mercenary ranking and starts the visit to its owner. The setters only store
 * a value and mark the row stale; the next Update, or a direct UpdateGui(true), writes rank and
 * entry to the widgets together, so setting both in one frame costs one redraw. The visit works
 * from the same stored entry, not from what the labels show.
 */
#include "client/modes/invade/NMercenaryRankGui.h"

#include "client/base/NConfigManager.h"
#include "client/base/NEncoder.h"
#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NPopupManager.h"
#include "client/gui/NRankFont.h"
#include "client/model/NUserInstance.h"
#include "client/modes/invade/NMercenaryCardGui.h"
#include "client/modes/invade/NMercenaryDlg.h"
#include "client/net/session/NSession.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiTable.h"
#include "engine/text/TextFormat.h"

void NMercenaryRankGui::SetRankInfo(std::optional<NetMercenaryRankInfo> info) {
    m_RankInfo = std::move(info);
    m_NeedUpdate = true;
}

void NMercenaryRankGui::SetRankNum(int rank) {
    m_RankNum = rank;
    m_NeedUpdate = true;
}

void NMercenaryRankGui::Update() {
    UpdateGui(false);
}

void NMercenaryRankGui::GetRankFontInfo(int rank, eng::Color& color, int& rankSize, int& descSize) const {
    const NRankFont font = NRankFont::Of(rank, m_TopRankFontColor, m_TopRankFontSize, m_TopRankDescFontSize,
                                         m_DefaultRankFontColor, m_DefaultRankFontSize, m_DefaultRankDescFontSize);
    color = font.color;
    rankSize = font.rankSize;
    descSize = font.descSize;
}

// A new row starts out stale, so its first Update draws it even if no setter ran. Each widget is
// checked on its own, and a template that leaves one unbound still gets the others filled.
void NMercenaryRankGui::UpdateGui(bool bForce) {
    if (!bForce && !m_NeedUpdate) {
        return;
    }
    m_NeedUpdate = false;
    eng::Color color;
    int rankSize = 0;
    int descSize = 0;
    GetRankFontInfo(m_RankNum, color, rankSize, descSize);
    NRankFont{color, rankSize, descSize}.Show(m_Rank.Get(), std::to_string(m_RankNum), m_RankDesc.Get(),
                                              m_RankTable.Get());
    // For nickname Ann and user number 42 the label reads "Ann(42)"; without an entry it is
    // emptied, while the count below falls back to 0.
    if (eng::GuiLabel* name = m_NickName.Get()) {
        // Another player's nickname: markup in it stays text.
        name->SetText(m_RankInfo ? eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(m_RankInfo->nick_name),
                                                           m_RankInfo->user_seq)
                                 : "");
    }
    if (eng::GuiLabel* count = m_TotalHireCnt.Get()) {
        count->SetText(NUtil::GetMoneyString(std::to_string(m_RankInfo ? m_RankInfo->hired_cnt : 0)));
    }
    // Without an entry the card is not touched, so it keeps the hero it was last given.
    if (NUpdateCardInstInfo* card = m_CardInfo.Get(); card && m_RankInfo) {
        card->SetCard_Inst(NMercenaryCardGui::MakeHero(m_RankInfo->mercenary_card_index,
                                                       m_RankInfo->mercenary_card_seq,
                                                       m_RankInfo->mercenary_card_level,
                                                       m_RankInfo->mercenary_card_enhance,
                                                       m_RankInfo->mercenary_costume_index));
    }
    if (eng::SceneObject* flag = m_MyFlag.Get()) {
        // The player by the saved session's user number: nicknames are not unique.
        const std::uint64_t self = NEncoder::StrToULong(NConfigManager::LastSessionKey());
        // A user number of 0 stands for no known player and flags no row, not even an entry whose
        // own number is 0.
        flag->SetActive(m_RankInfo && self != 0 && m_RankInfo->user_seq == self);
    }
}

void NMercenaryRankGui::OnClick_Visit() {
    NSession* session = NSession::Existing();
    if (!session || !m_RankInfo) {
        return;
    }
    // This test comes before the restore tab and the popup are set, so a refused visit leaves no
    // dialog queued for the lobby.
    if (m_RankInfo->user_seq == NEncoder::StrToULong(NConfigManager::LastSessionKey())) {
        NOkMessageBox::OpenNotice("ERROR_VISIT_MYSELF");
        return;
    }
    // Back in the lobby the dialog opens again on its ranking tab.
    NMercenaryDlg::SetRestore(NMercenaryDlg::RestoreGui::Rank);
    // A missing popup manager only costs the reopening; the visit below still starts.
    if (NPopupManager* popups = NPopupManager::sm_Instance.Get()) {
        popups->Add_Popup(NMercenaryDlg::kPath, NSceneStage::SceneStage_Lobby, 0.2f);
    }
    session->StartTask(session->Process_Visit(m_RankInfo->user_seq, m_RankInfo->nick_name, TroopType::Troop_Base));
}
