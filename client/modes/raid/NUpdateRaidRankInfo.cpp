/*
 * Formats one ranking record into text fields, copies them to the labels that are set, and keeps
 * the record for the visit button. UpdateGui has to run first, since OnClick_Visit does nothing
 * until a record has been stored. The score is measured against the full hit points of the boss
 * selected in the detail panel at that moment, so it stays as written until the next UpdateGui.
 */
#include "client/modes/raid/NUpdateRaidRankInfo.h"

#include "client/base/NUtil.h"
#include "client/battle/slots/NUpdateCardInstInfo.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/modes/raid/NRaidDetailInfo.h"
#include "client/net/session/NSession.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

namespace {
void WriteRankLabel(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* target = label.Get()) {
        target->SetText(text);
    }
}
}  // namespace

std::string NUpdateRaidRankInfo::ScoreText(std::uint64_t damage, std::int64_t maxHp) {
    if (maxHp <= 0) {
        return "0%";
    }
    // Compared as integers, so a full score does not depend on float rounding. The cast keeps the
    // value because maxHp is known to be positive here. Below it, 1234 damage of 10000 gives
    // "12.34%".
    if (damage >= static_cast<std::uint64_t>(maxHp)) {
        return "100%";
    }
    const float share = static_cast<float>(damage) / static_cast<float>(maxHp) * 100.0f;
    return eng::TextFormat::Format("{0:F2}%", share);
}

void NUpdateRaidRankInfo::UpdateGui(const RaidRankingInfo& info) {
    m_RaidRankInfo = info;
    m_HasInfo = true;
    m_RankText = eng::TextFormat::Format(NUtil::Localize("Format_Rankings"), info.rank);
    m_CardIndex = static_cast<int>(info.master_card_index);
    m_LevelText = eng::TextFormat::Format("Lv.{0}", NDataManager::GetUserLevel(static_cast<int>(info.user_exp)));
    // Other players choose these names: markup in them stays text.
    m_UserNameText =
        eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(info.nick_name), info.user_seq);
    m_GuildText = eng::GuiLabel::EscapeMarkup(info.guild_name);
    NRaidDetailInfo* detail = NRaidDetailInfo::sm_Instance.Get();
    // Without the detail panel the full hit points count as 0, which ScoreText turns into "0%".
    m_ScoreText = ScoreText(info.damage, detail ? detail->GetSelectBossMaxHP() : 0);
    WriteRankLabel(m_lbRank, m_RankText);
    WriteRankLabel(m_lbLevel, m_LevelText);
    WriteRankLabel(m_lbUserName, m_UserNameText);
    WriteRankLabel(m_lbGuild, m_GuildText);
    WriteRankLabel(m_lbScore, m_ScoreText);
    if (NUpdateCardInstInfo* card = m_CardInfo.Get()) {
        NDataManager* data = NDataManager::sm_Instance.Get();
        card->SetCard_Data(data ? std::shared_ptr<const NCardData>(data->FindCardData(m_CardIndex)) : nullptr);
    }
}

void NUpdateRaidRankInfo::OnClick_Visit() {
    NSession* session = NSession::sm_Session();
    if (!session || !m_HasInfo) {
        return;
    }
    // The player's own number is the account model's, known from the login answer.
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    // 0 stands for an own number that is not known; the check for the player's own row is then
    // skipped and the visit goes ahead.
    const std::uint64_t myself = user ? user->UserSeq() : 0;
    if (myself != 0 && m_RaidRankInfo.user_seq == myself) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"), NUtil::Localize("ERROR_VISIT_MYSELF"),
                                      nullptr, "");
        return;
    }
    session->StartTask(session->Process_Visit(m_RaidRankInfo.user_seq, m_RaidRankInfo.nick_name,
                                              TroopType::Troop_Raid));
}
