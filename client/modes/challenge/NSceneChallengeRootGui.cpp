#include "client/modes/challenge/NSceneChallengeRootGui.h"

#include "client/app/NConfigManager.h"
#include "client/app/NUtil.h"
#include "client/data/NConstants.h"
#include "client/gui/NLabelRows.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NSession.h"
#include "client/modes/challenge/NChallengeRankObjGui.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/DateTime.h"
#include "engine/text/TextFormat.h"

#include <optional>

void NSceneChallengeRootGui::Awake() {
    sm_Instance = eng::Ref<NSceneChallengeRootGui>(this);
}

void NSceneChallengeRootGui::Start() {
    NGuiBase::Start();
    UpdateGuiByPvpInfo();
    UpdateGuiByPvpRankingLists();
}

void NSceneChallengeRootGui::OnDestroy() {
    NGuiBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NSceneChallengeRootGui::UpdateGuiByPvpInfo() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        return;
    }
    const NPvpInfo& info = league->m_PvpInfo;
    if (eng::GuiLabel* label = m_TxPvpPoint.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.PvpPoint()));
    }
    if (eng::GuiLabel* label = m_TxRank.Get()) {
        label->SetText(eng::TextFormat::Format("{0:#,0}", info.m_PvpOverallRank));
    }
    if (eng::GuiLabel* label = m_TxRecord.Get()) {
        label->SetText(eng::TextFormat::Format("{0}/{1}", info.m_WinCount, info.m_LoseCount));
    }
    const std::string season = std::to_string(info.m_SeasonID);
    if (NConfigManager::LastPvpSeason() != season && info.IsSeason()) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("TagNewSeasonStart"),
                                      NUtil::Localize("Msg_Challenge_StartSeason"), nullptr, "");
        NConfigManager::SetLastPvpSeason(season);
    }
    if (NChallengeInfoGui* panel = m_NChallengeInfoGui.Get()) {
        panel->UpdateGui();
    }
    if (!m_RemainderCoroutine.IsRunning() && !m_CountdownEnded) {
        m_RemainderCoroutine = StartTask(UpdateNextPvpInfoCo());
    }
    PlayDailyTierEffect();
}

void NSceneChallengeRootGui::PlayDailyTierEffect() {
    const eng::DateTime today = eng::DateTime::Today();
    const std::string stored = NConfigManager::PvpEnterTime();
    const std::optional<eng::DateTime> last = eng::DateTime::Parse(stored);
    if (!stored.empty() && last && last->Date() == today) {
        return;
    }
    NConfigManager::SetPvpEnterTime(today.ToString("yyyy/MM/dd HH:mm:ss"));
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (league && (stored.empty() || last)) {
        StartTask(league->PlayTierEffect(m_WaitTierEffectTime, false));
    }
}

std::string NSceneChallengeRootGui::CalculateMessage() const {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league || league->m_PvpInfo.IsSeason()) {
        return {};
    }
    const auto clock = [](eng::DateTime time) {
        const auto two = [](int value) { return (value < 10 ? "0" : "") + std::to_string(value); };
        return eng::TextFormat::Format("{0}:{1}", two(time.Hour()), two(time.Minute()));
    };
    return eng::TextFormat::Format(NUtil::Localize("Message_Challenge_SeasonChkTime"),
                                   clock(league->m_PvpInfo.m_SeasonEndTime),
                                   clock(league->m_PvpInfo.m_CalculateEndTime));
}

eng::Task NSceneChallengeRootGui::UpdateNextPvpInfoCo() {
    NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    if (!league) {
        co_return;
    }
    const eng::DateTime now = NSession::ServerNow();
    const eng::DateTime end = league->m_PvpInfo.m_SeasonEndTime;
    if (end == eng::DateTime::MinValue() || end < now) {
        league->ClearDirtyFlag(NChallengeInven::NChallengeFlag::PvpInfo);
        // No new countdown while this screen lives.
        m_CountdownEnded = true;
        co_return;
    }
    float remaining = static_cast<float>((end - now).TotalSeconds()) + NConstants::SERVER_SYNC_WAIT_TIME;
    // Real seconds: a paused or sped-up game must not move the season's end.
    while (remaining > 0.0f) {
        co_await eng::RealSeconds(1.0f);
        remaining -= 1.0f;
    }
    if (NChallengeInven* current = NChallengeInven::sm_Instance.Get()) {
        current->Request_PvpInfo(true);
    }
}

void NSceneChallengeRootGui::UpdateGuiByPvpRankingLists() {
    const NChallengeInven* league = NChallengeInven::sm_Instance.Get();
    eng::SceneObject* list = m_RankList.Get();
    if (!league || !list) {
        return;
    }
    NLabelRows::Clear(list);
    for (const auto& rank : league->GetRankers(m_RankingType)) {
        // Nicknames are other players' text: shown as written, never read as markup.
        eng::SceneObject* row = NLabelRows::Add(
            list, eng::TextFormat::Format("{0}. {1} {2:#,0}", rank->rank(),
                                          eng::GuiLabel::EscapeMarkup(rank->nick_name()), rank->lp_point()));
        row->AddComponent<NChallengeRankObjGui>()->SetRankInfo(rank);
    }
}
