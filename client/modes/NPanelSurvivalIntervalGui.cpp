/*
 * Fills the wave, time, score and reward widgets once at Start, then waits for continue, stop or
 * the end of the countdown. Init must hand over the stage before Start, or the reward frame is
 * left unfilled. Update leads into OnClick_Continue when the time runs out, while a plain close
 * goes to OnClick_Stop. Both answers set the countdown to 0 and report to the session.
 */
#include "client/modes/NPanelSurvivalIntervalGui.h"

#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/data/NStageData.h"
#include "client/model/modes/NSurvivalInven.h"
#include "client/modes/adventure/NStageRewadFrame.h"
#include "client/net/session/NSession.h"
#include "engine/core/Time.h"
#include "engine/gui/GuiLabel.h"
#include "engine/text/TextFormat.h"

#include <cmath>
#include <string>

namespace {

constexpr float kIntervalStopWait = 3.0f;

// Counts from 0, and is also 0 when no query is set or the query has no tally. The caption adds 1,
// so index 4 reads as 5, while the session gets the bare index.
int IntervalEnemyWaveIndex() {
    const std::optional<NEnemySideTally> enemy =
        NSurvivalInven::sm_EnemySideQuery ? NSurvivalInven::sm_EnemySideQuery() : std::nullopt;
    return enemy ? enemy->m_WaveIndex : 0;
}

}  // namespace

void NPanelSurvivalIntervalGui::Awake() {
    NGuiBase::Awake();
    sm_Instance = eng::Ref<NPanelSurvivalIntervalGui>(this);
}

void NPanelSurvivalIntervalGui::Start() {
    NGuiBase::Start();
    UpdateSurvivalIntervalGui();
}

void NPanelSurvivalIntervalGui::OnDestroy() {
    NGuiBase::OnDestroy();
    // A later panel may have taken sm_Instance in its Awake already; only the panel still held
    // there may reset it.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

void NPanelSurvivalIntervalGui::Init(std::shared_ptr<const NStageData> stageData) {
    m_StageData = std::move(stageData);
}

void NPanelSurvivalIntervalGui::UpdateSurvivalIntervalGui() {
    if (NStageRewadFrame* rewards = m_StageRewadFrame.Get(); rewards && m_StageData) {
        rewards->m_StageData = m_StageData;
        rewards->StartUpdateGui();
    }
    if (eng::GuiLabel* caption = m_TxCaption.Get()) {
        caption->SetText(eng::TextFormat::Format(NUtil::Localize("Fomat_DeathTemple_Floor_Try"),
                                                 IntervalEnemyWaveIndex() + 1));
    }
    if (const NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        if (eng::GuiLabel* spent = m_TxSpendTime.Get()) {
            const eng::TimeSpan time = battle->GetPlayTime();
            spent->SetText(eng::TextFormat::Format(NUtil::Localize("DeathTemple_Spend_Time"), time.Minutes(),
                                                   time.Seconds()));
        }
    }
    if (eng::GuiLabel* score = m_TxSurvivalScore.Get()) {
        score->SetText(eng::TextFormat::Format("{0}: {1}", NUtil::Localize("DeathTemple_Survival_Score"),
                                               std::to_string(NSurvivalInven::GetTotalSurvivalPoint())));
    }
}

void NPanelSurvivalIntervalGui::Update() {
    NGuiBase::Update();
    // Both buttons set the time to 0, so this return also keeps an answered panel from continuing
    // again.
    if (m_ContinueWaitTime <= 0.0f) {
        return;
    }
    // Real time: a paused or sped-up battle does not move the countdown.
    m_ContinueWaitTime -= eng::Time::UnscaledDeltaTime();
    // With 0.01 left and a frame of 0.016 the time falls to -0.006, which floor would show as -1;
    // the reset keeps the label at 0.
    if (m_ContinueWaitTime <= 0.0f) {
        m_ContinueWaitTime = 0.0f;
        OnClick_Continue();
    }
    if (eng::GuiLabel* count = m_TxContinueCount.Get()) {
        count->SetText(std::to_string(static_cast<int>(std::floor(m_ContinueWaitTime))));
    }
}

void NPanelSurvivalIntervalGui::OnClick_Continue() {
    // The countdown and a tap in the same frame lead on once.
    m_ContinueWaitTime = 0.0f;
    // The base is named on purpose: this class's own OnClick_Close leads to OnClick_Stop, which
    // would end the run.
    NGuiBase::OnClick_Close();
    NSession* session = NSession::Existing();
    if (session && !m_GameContinue) {
        m_GameContinue = true;
        session->StartTask(session->Process_DeathTempleWaveClear(NSurvivalInven::GetTotalSurvivalPoint(),
                                                                 IntervalEnemyWaveIndex()));
    }
    if (NGameManager* battle = NGameManager::sm_GameManager.Get()) {
        battle->SetGameState(NGameState::NGameState_BattleEnd);
    }
}

void NPanelSurvivalIntervalGui::OnClick_Stop() {
    m_ContinueWaitTime = 0.0f;
    NGuiBase::OnClick_Close();
    NGameManager* battle = NGameManager::sm_GameManager.Get();
    if (battle) {
        battle->ClearAiAndUltimate(false);
    }
    const int points = NSurvivalInven::GetTotalSurvivalPoint();
    NSession* session = NSession::Existing();
    const std::optional<NEnemySideTally> enemy =
        NSurvivalInven::sm_EnemySideQuery ? NSurvivalInven::sm_EnemySideQuery() : std::nullopt;
    // A stop without an enemy tally sends no report, unlike continue, which falls back to wave 0.
    if (session && enemy && battle) {
        session->StartTask(session->Process_SurvivalClear(points, kIntervalStopWait, enemy->m_WaveIndex,
                                                          battle->GetPlayTime(), NGameResult::CLEAR));
    }
    if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
        screen->ShowDeckInfo(false);
        screen->ShowTactical(false);
        screen->ShowDeckGauge(false);
    }
}

void NPanelSurvivalIntervalGui::OnClick_Close() {
    OnClick_Stop();
}
