// The battle clock, the per-mode time limits and the game speed: the skill freeze, the waits after skills
// and the slow-motion ramp when a side is beaten.
#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/app/NZeroTimeUpdater.h"
#include "client/battle/NBattleHooks.h"
#include "client/battle/NCardManager.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/NGameOption.h"
#include "client/battle/NPlayerStateInfo.h"
#include "client/battle/screen/NGamePauseDlg.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/screen/tactical/NTacticalSystemGui.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <algorithm>
#include <cassert>
#include <cmath>

namespace {

bool TacticalModeOn() {
    const NTacticalSystemGui* tactical = NTacticalSystemGui::sm_Instance.Get();
    return tactical && tactical->TacticalMode();
}

// The speed the battle returns to: the option's, or 1 without the option.
float OptionSpeed() {
    const NGameOption* option = NGameOption::sm_Instance.Get();
    return option ? option->GameAcceleration() : 1.0f;
}

// The modes whose clock runs out at a whole-second limit, and what the player is told.
struct TimeLimit {
    NGameMode mode;
    double seconds;
    bool notify;
};

constexpr TimeLimit kTimeLimits[] = {
    {NGameMode::Adventure, NConstantsCS::AdventureDefine::NADVENTURE_LIMIT_TIME, true},
    {NGameMode::DeathTemple, NConstantsCS::Survival::DEATH_TEMPLE_LIMIT_TIME, true},
    {NGameMode::GuildWar, NConstantsCS::GuildWarDefine::GUILD_WAR_LIMIT_TIME, false},
    {NGameMode::Raid, NConstantsCS::Raid::RAID_GAME_LIMIT_TIME, false},
    {NGameMode::Challenge, NConstantsCS::Pvp::PVP_GAME_LIMIT_TIME, false},
};

}  // namespace

eng::TimeSpan NGameManager::GetPlayTime() const {
    return eng::TimeSpan::FromSeconds(m_fPlayTime);
}

void NGameManager::ProcGame() {
    // Only a running freeze is counted and ended: outside one the speed belongs to the pause and the ramp.
    if (m_MonopolyTime > 0.0f) {
        if (!NGamePauseDlg::sm_Instance) {
            m_MonopolyTime -= NUtil::UnscaledDeltaTime();
        }
        if (IsUltimatePlaying(nullptr)) {
            // An ultimate ends the freeze: its cinematic owns the speed.
            m_MonopolyTime = 0.0f;
            ClearMonopolyTime();
        } else if (m_MonopolyTime <= 0.0f) {
            ClearMonopolyTime();
        }
    }

    if (m_SkillWaitTime > 0.0f) {
        m_SkillWaitTime -= NUtil::UnscaledGameDeltaTime();
        if (m_SkillWaitTime <= 0.0f) {
            m_SkillWaitTime = 0.0f;
        }
    }

    if (m_HiperAccelerationTime > 0.0f) {
        m_HiperAccelerationTime -= NUtil::UnscaledGameDeltaTime();
        if (m_HiperAccelerationTime < 0.0f) {
            m_HiperAccelerationTime = 0.0f;
            if (const NGameOption* option = NGameOption::sm_Instance.Get()) {
                NSession::SetTimeScale(option->GameAcceleration());
            }
        }
    }

    if (m_IntroWaitTime > 0.0f) {
        m_IntroWaitTime -= NUtil::GameDeltaTime();
        if (m_IntroWaitTime <= 0.0f) {
            m_IntroWaitTime = 0.0f;
            NDeckManager* deck = NDeckManager::sm_Instance.Get();
            if (m_GameState == NGameState::NGameState_IntroWave && deck) {
                deck->DeckPlayerMoveToBattleSpot(NTeamFlag::User, CurrentWaveIndex(), false);
            }
        }
    }

    Update_FadeScene();
    Update_GameTimeScaleData();
    Update_IntersectHero();
}

void NGameManager::UpdateTime() {
    if (m_GameState > NGameState::NGameState_GameClearWait) {
        return;
    }
    const NGameMode mode = GetGameMode();
    if (mode == NGameMode::Invade) {
        // The invasion clock runs down whatever is open; only a pause (no game time) holds it.
        m_fPlayTime -= NUtil::GameDeltaTime();
    } else {
        const bool held = NGamePauseDlg::sm_Instance || m_GameState != NGameState::NGameState_BattleBegin ||
                          IsUltimatePlaying(nullptr) || TacticalModeOn() || NBattleHooks::TutorialPlaying() ||
                          NBattleHooks::SurvivalIntervalOpen();
        if (!held) {
            m_fPlayTime += NUtil::GameDeltaTime();
        }
    }
    if (m_fPlayTime < 0.0f) {
        m_fPlayTime = 0.0f;
    }
    if (NSceneGameRootGui* gui = NSceneGameRootGui::sm_Instance.Get()) {
        gui->SetTime(m_fPlayTime);
    }
    ForceTimeOut(mode);
}

void NGameManager::ForceTimeOut(NGameMode mode) {
    const double seconds = std::floor(static_cast<double>(m_fPlayTime));
    NDeckManager* deck = NDeckManager::sm_Instance.Get();
    if (mode == NGameMode::Invade) {
        if (seconds < 1.0 && deck && deck->ProcEnable()) {
            deck->ForceGameEnd();
        }
        return;
    }
    const auto limit = std::find_if(std::begin(kTimeLimits), std::end(kTimeLimits),
                                    [mode](const TimeLimit& entry) { return entry.mode == mode; });
    if (limit == std::end(kTimeLimits) || seconds < limit->seconds) {
        return;
    }
    if (mode == NGameMode::Challenge) {
        // The side with less life left loses; on equal totals the defender does.
        NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
        const std::uint64_t deckHp = deck ? deck->GetTotalHp() : 0;
        const std::uint64_t enemyHp = enemy ? enemy->GetTotalHp() : 0;
        NCardManager* loser = deckHp < enemyHp ? static_cast<NCardManager*>(deck) : enemy;
        if (loser && loser->ProcEnable()) {
            loser->ForcePrepairNextWave();
        }
        return;
    }
    if (!deck || !deck->ProcEnable()) {
        return;
    }
    deck->ForcePrepairNextWave();
    if (limit->notify) {
        NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                      NUtil::Localize("Message_InGame_Over_LimitTime"), nullptr, "");
    }
}

// ---- Slow-motion ramp ----

void NGameManager::StartTimeScale(float duration, float inRatio, float outRatio, float toTimeScale) {
    if (duration <= 0.0f) {
        return;
    }
    NGameTimeScaleData& data = m_GameTimeScaleData;
    data.m_GameTimeScaleStep = inRatio == 0.0f ? 2 : 1;
    data.m_Duraion = duration;
    data.m_InRatio = inRatio;
    data.m_OutRatio = outRatio;
    data.m_ToTimeScale = toTimeScale;
    data.m_FromTimeScale = NSession::TimeScale();
    data.m_ProcTime = 0.0f;
    data.m_BaseTimeScale = 1.0f;
    if (NSession::Existing()) {
        data.m_BaseTimeScale = OptionSpeed();
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->ClearCameraEff();
    }
}

void NGameManager::Update_GameTimeScaleData() {
    NGameTimeScaleData& data = m_GameTimeScaleData;
    // One ramp step: the speed moves from one value to the other over the length and lands on the second.
    const auto ramp = [&data](float length, float from, float to) {
        const float k = std::clamp(data.m_ProcTime / length, 0.0f, 1.0f);
        NSession::SetTimeScale(std::clamp((1.0f - k) * from + k * to, 0.1f, data.m_BaseTimeScale));
        if (k >= 1.0f) {
            NSession::SetTimeScale(to);
            return true;
        }
        return false;
    };
    switch (data.m_GameTimeScaleStep) {
        case 1:
            if (ramp(data.m_Duraion * data.m_InRatio, data.m_FromTimeScale, data.m_ToTimeScale)) {
                data.m_GameTimeScaleStep = 2;
                data.m_ProcTime = 0.0f;
            }
            break;
        case 2: {
            const float ramps = data.m_Duraion * data.m_InRatio + data.m_Duraion * data.m_OutRatio;
            if (data.m_ProcTime >= data.m_Duraion - ramps) {
                data.m_GameTimeScaleStep = 3;
                data.m_ProcTime = 0.0f;
            }
            break;
        }
        case 3:
            if (ramp(data.m_Duraion * data.m_OutRatio, data.m_ToTimeScale, data.m_BaseTimeScale)) {
                data.m_GameTimeScaleStep = 0;
            }
            break;
        default:
            break;
    }
    data.m_ProcTime += NUtil::UnscaledDeltaTime();
}

// ---- Skill freeze ----

void NGameManager::StartSkillFreeze(NPlayer* nPlayer) {
    m_MonopolyTime = NConstantsCS::GameSetting::SkillMonopolyTime;
    SetMonopolyTimeScale(true);
    if (nPlayer) {
        nPlayer->StartZeroTimeUpdater();
        m_MonopolyPlayerList.emplace_back(nPlayer);
    }
}

void NGameManager::SetMonopolyTimeScale(bool updateTime) {
    using Setting = NConstantsCS::GameSetting;
    const NGameOption* option = NGameOption::sm_Instance.Get();
    if (!option || !option->Acceleration()) {
        NSession::SetTimeScale(Setting::MonopolyTimeScale);
        return;
    }
    // The speed-up keeps its lead over the freeze speed and shortens the freeze by the same share.
    const float lead = Setting::Acceleration - Setting::DefAcceleration;
    NSession::SetTimeScale(Setting::MonopolyScale(true));
    if (updateTime) {
        m_MonopolyTime = std::clamp(m_MonopolyTime - lead * m_MonopolyTime, 0.0f, m_MonopolyTime);
    }
}

void NGameManager::ClearMonopolyTime() {
    m_MonopolyTime = 0.0f;
    if (!TacticalModeOn()) {
        NSession::SetTimeScale(OptionSpeed());
    }
    for (const eng::Ref<NPlayer>& player : m_MonopolyPlayerList) {
        if (player) {
            player->ClearZeroTimeUpdater();
        }
    }
    m_MonopolyPlayerList.clear();
    for (const eng::Ref<NZeroTimeUpdater>& updater : m_MonopolyObjList) {
        if (updater) {
            updater->ClearZeroTimeUpdater();
        }
    }
    m_MonopolyObjList.clear();
}

namespace {

// Where the last unit found playing an ultimate stood in its side's records: an ultimate plays over many
// questions, so that record is looked at first (and then read as any other).
struct UltimateSeat {
    const NAiBase* ai = nullptr;
    const NCardManager* side = nullptr;
    std::size_t index = 0;
};
UltimateSeat sm_UltimateSeat;

bool SeatHolds(const NCardManager::RecordList& records, std::size_t index, const NAiBase& ai,
               const NPlayer* exceptPlayer) {
    const NPlayer* player =
        index < records.size() && records[index] ? records[index]->m_Player.Get() : nullptr;
    return player && player != exceptPlayer && player->m_Ai.Get() == &ai;
}

// Whether a record of either side holds a unit other than `exceptPlayer` whose AI is `ai`: the units that
// the battle's question is about.
bool FightsOnASide(const NAiBase& ai, const NPlayer* exceptPlayer) {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    UltimateSeat& seat = sm_UltimateSeat;
    if (seat.ai == &ai && seat.side && (seat.side == sides[0] || seat.side == sides[1]) &&
        SeatHolds(seat.side->m_PlayerList, seat.index, ai, exceptPlayer)) {
        return true;
    }
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (std::size_t index = 0; index < side->m_PlayerList.size(); ++index) {
            if (SeatHolds(side->m_PlayerList, index, ai, exceptPlayer)) {
                seat = {&ai, side, index};
                return true;
            }
        }
    }
    return false;
}

#ifndef NDEBUG
// The question asked of every unit of both sides, which the casters' list must always agree with.
bool UltimatePlayingOnEverySide(const NPlayer* exceptPlayer) {
    const NCardManager* sides[] = {NDeckManager::sm_Instance.Get(), NEnemyManager::sm_Instance.Get()};
    for (const NCardManager* side : sides) {
        if (!side) {
            continue;
        }
        for (const auto& info : side->m_PlayerList) {
            NPlayer* player = info ? info->m_Player.Get() : nullptr;
            if (player && player != exceptPlayer && player->m_Ai && player->m_Ai->IsUltimateSkillSync()) {
                return true;
            }
        }
    }
    return false;
}
#endif

}  // namespace

bool NGameManager::IsUltimatePlaying(const NPlayer* exceptPlayer) const {
    // Every unit asks this several times a frame. Only an AI whose active skill is its ultimate can be
    // playing one, so those few are asked (and then whether a side fights with their unit) instead of
    // every unit of both sides.
    bool playing = false;
    const std::vector<NAiBase*>& casters = NAiBase::UltimateCasters();
    for (std::size_t i = 0; i < casters.size(); ++i) {
        if (casters[i]->IsCastUltimateUnderWay() && FightsOnASide(*casters[i], exceptPlayer)) {
            NAiBase::PutUltimateCasterFirst(i);
            playing = true;
            break;
        }
    }
    assert(playing == UltimatePlayingOnEverySide(exceptPlayer));
    return playing;
}

bool NGameManager::IsTurnQueueAction() {
    for (NCardManager* side : Sides()) {
        if (side->IsQueueAction()) {
            return true;
        }
    }
    return m_MonopolyTime > 0.0f || TacticalModeOn();
}

void NGameManager::AddTurnQueue(NPlayer* /*queuePlayer*/, const NSkillData* /*skillData*/) {
    eng::Log::Info("AddTurnQueue::should be inherity");
}

void NGameManager::SetAiLockTime(float duration) {
    for (NCardManager* side : Sides()) {
        side->SetAiLockTime(duration);
    }
}
