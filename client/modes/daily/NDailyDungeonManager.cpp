/*
 * Runs the daily dungeon scene: it records the stage in the session, asks for the dungeon data,
 * checks for a change of day on every update and moves the player on to other scenes. m_SendData
 * holds the chosen dungeon and difficulty, from which the day check and the ruby price are worked
 * out. RemainTimer writes the free-start flag into the user model, where CanFreeStart reads it
 * back. The ChangeTo methods all record a target stage in the session and then load it.
 */
#include "client/modes/daily/NDailyDungeonManager.h"

#include "client/data/NConstantsCS.h"
#include "client/data/NStageData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/model/NUserInstance.h"
#include "client/model/modes/NDailyInven.h"
#include "client/modes/daily/NSceneDailyDungeonRootGui.h"
#include "client/modes/daily/NStartDailyGameDlg.h"
#include "client/net/session/NSession.h"

const NDailyDungeonStageData* NDailyDungeonManager::DailyDungeonData::GetStageData() const {
    if (!m_selectDaily) {
        return nullptr;
    }
    auto index = static_cast<std::size_t>(m_Difficulty);
    // The difficulty is used directly as the index. A negative one becomes a huge unsigned number
    // and fails the size check, so it also gives null. The pointer refers into the vector itself
    // and must not be kept after that vector changes.
    return index < m_selectDaily->stageData.size() ? &m_selectDaily->stageData[index] : nullptr;
}

void NDailyDungeonManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NDailyDungeonManager>(this);
    m_SendData = DailyDungeonData{};
}

void NDailyDungeonManager::Start() {
    if (NSession* session = NSession::Existing()) {
        // The order matters: the stage being left is copied into the target slot before the next
        // line overwrites it with the daily stage.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_Daily);
        session->PushSceneStage(NSceneStage::SceneStage_Daily);
    }
    NManagerBase::Start();
    if (NDailyInven* store = NDailyInven::sm_Instance.Get()) {
        store->Request_DailyDungeonInfo();
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
}

void NDailyDungeonManager::Update() {
    NManagerBase::Update();
    if (NDailyInven* store = NDailyInven::sm_Instance.Get()) {
        store->CheckChangeDay();
    }
}

void NDailyDungeonManager::OnDestroy() {
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
}

bool NDailyDungeonManager::CanFreeStart() {
    const NUserInstance* user = NUserInstance::sm_Instance.Get();
    return user && user->Daily() != 0;
}

bool NDailyDungeonManager::IsDayOfWeak() const {
    // Compares with the server's weekday, not the device's, and is false while no dungeon is
    // chosen.
    return m_SendData.m_selectDaily &&
           static_cast<int>(m_SendData.m_selectDaily->DayOfWeek) == NSession::ServerNow().DayOfWeek();
}

// Static, so callers need no manager at hand; without one the price is 0. Otherwise it depends on
// the chosen difficulty and on whether the chosen dungeon belongs to today's weekday.
int NDailyDungeonManager::GetUseRuby() {
    const NDailyDungeonManager* daily = sm_Instance.Get();
    if (!daily) {
        return 0;
    }
    return static_cast<int>(NConstantsCS::DailyDungeon::StartAgainRuby(
        static_cast<int>(daily->m_SendData.m_Difficulty), daily->IsDayOfWeak()));
}

void NDailyDungeonManager::RemainTimer(bool value) {
    // The answer belongs to the account whether or not the screen or the top menu are up: the lobby's
    // counters and the next visit read the flag from the model.
    const eng::DateTime midnight = NSession::ServerNow().Date();
    m_RemainTimer = midnight;
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->BaseInfo().daily_update_time = midnight;
        user->SetDaily(value ? 1 : 0);
    }
    // With true the timer stays at the midnight that began today, which has already passed; with
    // false it moves to the next one. At 15:30 server time, false therefore leaves 8.5 hours to
    // run.
    if (!value) {
        m_RemainTimer = midnight.AddDays(1);
    }
    // Done last, so that the screen is rebuilt after the user model and the timer hold their new
    // values.
    if (NSceneDailyDungeonRootGui* screen = NSceneDailyDungeonRootGui::sm_Instance.Get()) {
        screen->Init_DailyObject();
    }
}

void NDailyDungeonManager::OpenStartDailyGameDlg(const std::shared_ptr<const NStageData>& stage) {
    // One start dialog at a time: while one is up, its stage is not replaced.
    if (NStartDailyGameDlg::sm_Instance.Get()) {
        return;
    }
    if (!stage) {
        NOkMessageBox::OpenNotice("Message_Adventure_0001");
        return;
    }
    // The stage is handed over through a static member, set before the push so that it is in place
    // when the dialog is created.
    NStartDailyGameDlg::sm_TryStageData = stage;
    if (m_StartDailyGamePrefab) {
        PushDialog(m_StartDailyGamePrefab);
    }
}

void NDailyDungeonManager::ChangeTo(NSceneStage stage) {
    if (NSession* session = NSession::Existing()) {
        // LoadToSceneStage takes no argument, so the target has to be in the session before it is
        // called.
        session->SetToSceneStage(stage);
    }
    LoadToSceneStage();
}

// The lobby is the fallback here, not the fixed target: a popped hero stage leads to the hero
// scene, while a popped battle stage or a missing session leads to the lobby.
void NDailyDungeonManager::ChangeToLobby() {
    NSceneStage target = NSceneStage::SceneStage_Lobby;
    if (NSession* session = NSession::Existing()) {
        session->SetToSceneStage(target);
        const NSceneStage popped = session->PopSceneStage();
        // After a battle the way back is the lobby, not the battle.
        if (popped != NSceneStage::SceneStage_Game) {
            target = popped;
        }
    }
    ChangeTo(target);
}

void NDailyDungeonManager::ChangeToInfiniteSelect() {
    ChangeTo(NSceneStage::SceneStage_InfiniteSelect);
}
void NDailyDungeonManager::ChangeToInfinity() {
    // The same target as ChangeToInfiniteSelect: both names lead to the selection scene.
    ChangeTo(NSceneStage::SceneStage_InfiniteSelect);
}
void NDailyDungeonManager::ChangeToSurvivalSelect() {
    ChangeTo(NSceneStage::SceneStage_Survival);
}
void NDailyDungeonManager::ChangeToDetail() {
    ChangeTo(NSceneStage::SceneStage_BooksDetail);
}
void NDailyDungeonManager::ChangeToShop() {
    ChangeTo(NSceneStage::SceneStage_Shop);
}
void NDailyDungeonManager::ChangeToHero() {
    ChangeTo(NSceneStage::SceneStage_Hero);
}
void NDailyDungeonManager::ChangeToItem() {
    ChangeTo(NSceneStage::SceneStage_Item);
}
void NDailyDungeonManager::ChangeToRune() {
    ChangeTo(NSceneStage::SceneStage_Rune);
}
void NDailyDungeonManager::ChangeToItemMake() {
    ChangeTo(NSceneStage::SceneStage_ItemMake);
}
void NDailyDungeonManager::ChangeToTemple() {
    ChangeTo(NSceneStage::SceneStage_Temple);
}
