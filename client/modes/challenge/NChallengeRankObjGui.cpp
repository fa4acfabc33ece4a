#include "client/modes/challenge/NChallengeRankObjGui.h"

#include "client/app/NConfigManager.h"
#include "client/app/NEncoder.h"
#include "client/app/NManagerBase.h"
#include "client/app/NUtil.h"
#include "client/data/NDataManager.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/modes/NChallengeInven.h"
#include "client/modes/challenge/NPanelChallengeSeasonRankGui.h"
#include "client/net/session/NSession.h"
#include "client/resources/GameLoad.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/gui/GuiSprite.h"
#include "engine/text/TextFormat.h"

#include <algorithm>

namespace {

void SetRowText(const eng::Ref<eng::GuiLabel>& label, const std::string& text) {
    if (eng::GuiLabel* shown = label.Get()) {
        shown->SetText(text);
    }
}

}  // namespace

std::uint64_t NChallengeRankObjGui::MyUserSeq() {
    return NEncoder::StrToULong(NConfigManager::LastSessionKey());
}

void NChallengeRankObjGui::SetRankInfo(std::shared_ptr<const NPvpUserRankInfo> row) {
    m_RankInfo = std::move(row);
    UpdateChallengeRankObjGui();
}

void NChallengeRankObjGui::UpdateChallengeRankObjGui() {
    if (!m_RankInfo) {
        return;
    }
    const NPvpUserRankInfo& row = *m_RankInfo;
    // One's own row by user number: nicknames are not unique.
    if (eng::SceneObject* flag = m_MyFlag.Get()) {
        const std::uint64_t mine = MyUserSeq();
        flag->SetActive(mine != 0 && row.user_seq() == mine);
    }
    // Other players' names are shown as written, never read as markup.
    SetRowText(m_NickName, eng::TextFormat::Format("{0}({1})", eng::GuiLabel::EscapeMarkup(row.nick_name()),
                                                   row.user_seq()));
    SetRowText(m_GuildName, eng::GuiLabel::EscapeMarkup(row.guild_name()));
    if (row.SeasonNumber() != 0) {
        SetRowText(m_lbSeasonNumber, std::to_string(row.SeasonNumber()));
    }
    SetRowText(m_PvpPoint, NUtil::GetMoneyString(static_cast<double>(row.lp_point()), 0));
    eng::Color color;
    int rankSize = 0;
    int descSize = 0;
    GetRankFontInfo(static_cast<std::int32_t>(row.rank() & 0xFFFFFFFFu), color, rankSize, descSize);
    if (eng::GuiLabel* rank = m_Rank.Get()) {
        rank->SetText(std::to_string(row.rank()));
        rank->SetColor(color);
        rank->SetFontSize(rankSize);
    }
    if (eng::GuiLabel* desc = m_RankDesc.Get()) {
        desc->SetColor(color);
        desc->SetFontSize(descSize);
    }
    const Tier tier = NDataManager::FindPvpTierByLP(row.lp_point());
    const TierGroup group = NDataManager::FindPvpTierGroupByLP(row.lp_point());
    std::string groupSprite;
    std::string tierSprite;
    NPvpInfo::GetTierNames(group, tier, groupSprite, tierSprite);
    SetRowText(m_TireName, NUtil::Localize("TierGroup_" + std::string(eng::EnumName(group))));
    if (eng::GuiSprite* emblem = m_GroupEmblem.Get()) {
        emblem->SetSpriteName(groupSprite);
    }
    if (eng::GuiSprite* emblem = m_TireEmblem.Get()) {
        emblem->SetSpriteName(tierSprite);
    }
    if (eng::GuiLabel* number = m_TireNum.Get()) {
        if (tier == Tier::Champion) {
            number->SetText("");
        } else {
            const std::int32_t step = NPvpInfo::ConvertTierNum(tier);
            number->Owner().SetActive(step != 0);
            number->SetText(std::to_string(step));
        }
    }
}

void NChallengeRankObjGui::GetRankFontInfo(std::int32_t rank, eng::Color& color, int& rankSize,
                                           int& descSize) const {
    const std::int32_t index = std::max(rank - 1, 0);
    if (static_cast<std::size_t>(index) < m_TopRankFontColor.size()) {
        color = m_TopRankFontColor[static_cast<std::size_t>(index)];
        rankSize = m_TopRankFontSize;
        descSize = m_TopRankDescFontSize;
        return;
    }
    color = m_DefaultRankFontColor;
    rankSize = m_DefaultRankFontSize;
    descSize = m_DefaultRankDescFontSize;
}

void NChallengeRankObjGui::OnClick_SeasonDetail() {
    if (!m_RankInfo || m_RankInfo->SeasonNumber() == 0) {
        NOkMessageBox::OpenNotice("Message_Challenge_NoSeasonRecord");
        return;
    }
    NPanelChallengeSeasonRankGui::SetSeason(m_RankInfo->SeasonNumber());
    if (NPanelChallengeSeasonRankGui* open = NPanelChallengeSeasonRankGui::sm_Instance.Get()) {
        open->Reload(m_RankInfo->SeasonNumber());
        return;
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->PushDialog(NPanelChallengeSeasonRankGui::kPath, GameLoad::CachingType::Mortality_LoadStep);
    }
}

void NChallengeRankObjGui::OnClick_SeasonUserDetail() {
    NSession* session = NSession::Existing();
    if (!session || !m_RankInfo) {
        return;
    }
    if (m_RankInfo->SeasonNumber() == 0 || m_RankInfo->rank() == 0) {
        NOkMessageBox::OpenNotice("Message_Challenge_NoSeasonRecord");
        return;
    }
    session->StartTask(session->Process_PvpHallOfFameRankUserInfo(m_RankInfo));
}

void NChallengeRankObjGui::OnClick_Visit() {
    NSession* session = NSession::Existing();
    if (!session || !m_RankInfo) {
        return;
    }
    if (m_RankInfo->user_seq() == MyUserSeq()) {
        NOkMessageBox::OpenNotice("ERROR_VISIT_MYSELF");
        return;
    }
    session->StartTask(
        session->Process_Visit(m_RankInfo->user_seq(), m_RankInfo->nick_name(), TroopType::Troop_Pvp));
}
