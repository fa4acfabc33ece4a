/*
 * Leads a wave in with the camera and starts the tasks that spawn it and begin its battle. There
 * are two ways in: the stage's intro path plays and its events lead on, or the camera goes
 * straight to the play path and the tasks start at once. Either way the battle-begin task waits
 * half a second longer than the intro task. Once the intro path ends, the camera is handed to the
 * play path. Boss announcement, floor label and the framing of both sides work on the same manager
 * state but do not start the wave.
 */
#include "client/app/NAudioManager.h"
#include "client/app/NMainCamera.h"
#include "client/battle/NBattleHooks.h"
#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/realtime/NRealTurnGameManager.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NConstantsCS.h"
#include "engine/core/SceneObject.h"
#include "engine/gui/GuiLabel.h"
#include "engine/scene3d/CameraPath.h"
#include "engine/scene3d/CameraPathAnimator.h"
#include "engine/text/TextFormat.h"

namespace {

constexpr const char* kBossAppearPath = "bundle/gui/ingame/NPanelBossAppearGuiPreFab.prefab";

// The path on the object when the object is there and active.
eng::SceneObject* ActivePath(const eng::Ref<eng::SceneObject>& path) {
    eng::SceneObject* object = path.Get();
    return object && object->ActiveInHierarchy() ? object : nullptr;
}

// A null path gives a null animator, so results of ActivePath and unset scene settings can be
// passed in unchecked.
eng::CameraPathAnimator* PathAnimator(eng::SceneObject* path) {
    return path ? path->GetComponent<eng::CameraPathAnimator>() : nullptr;
}

}  // namespace

// A false result means that no path event will follow, so the caller has to start the wave another
// way.
bool NRealTurnGameManager::PlayIntroPath() {
    eng::SceneObject* path = ActivePath(m_CamIntroPath);
    if (!path) {
        return false;
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        // The camera takes the intro path before the animator plays, so it is already in place
        // when the first path event fires.
        camera->SetCameraPathChase(path->GetComponent<eng::CameraPath>(), true);
        camera->SetNextCameraState(NCameraState::CameraState_None);
        camera->SetCameraNone();
    }
    if (eng::CameraPathAnimator* animator = PathAnimator(path)) {
        animator->Play();
    }
    // The path's events spawn the wave and start the battle.
    return true;
}

void NRealTurnGameManager::StartIntroOnPlayPath() {
    NMainCamera* camera = m_MainCamera.Get();
    if (eng::SceneObject* play = ActivePath(m_CamGamePath)) {
        const eng::CameraPathAnimator* intro = PathAnimator(m_CamIntroPath.Get());
        // While the intro path still plays the camera is left on it; OnEnd_IntroPathAni does the
        // hand-over to the play path later. Taking the camera here would cut the intro short.
        if (camera && !(intro && intro->IsPlaying())) {
            if (eng::CameraPathAnimator* animator = PathAnimator(play)) {
                animator->SetOrientation(eng::CameraPathAnimator::OrientationMode::FollowTransform);
            }
            camera->SetCameraPathChase(play->GetComponent<eng::CameraPath>(), false);
        }
    } else if (camera) {
        camera->SetCameraChase(true, false, false);
    }
    // The first wave has index 0 and starts without a wait. With m_WaveWaitTime at 2, a later
    // wave's intro task gets 2 s and its battle-begin task 2.5 s.
    const float wait = CurrentWaveIndex() > 0 ? m_WaveWaitTime : 0.0f;
    StartTask(OnGameState_IntroWaveCo(wait));
    const NGameMode mode = GetGameMode();
    // The challenge intro panel starts the battle itself when it closes.
    if (mode != NGameMode::Challenge && mode != NGameMode::PvPFriend && !m_CoBattleBegin.IsRunning()) {
        m_CoBattleBegin = StartTask(IntroWaveCo_BattleBeginCo(wait + 0.5f));
    }
}

void NRealTurnGameManager::ShowDeathTempleFloor() {
    if (GetGameMode() != NGameMode::DeathTemple) {
        return;
    }
    const NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get();
    if (eng::GuiLabel* label = screen ? screen->m_StageName.Get() : nullptr) {
        // The wave index counts from 0 and the label from 1, so index 4 shows as floor 5.
        label->SetText(
            eng::TextFormat::Format(NUtil::Localize("Fomat_DeathTemple_Floor"), CurrentWaveIndex() + 1));
    }
}

void NRealTurnGameManager::AnnounceBoss() {
    const NGameMode mode = GetGameMode();
    // The range test depends on the order of the NGameMode values: a mode placed before Adventure
    // or after RoadTrial gets no announcement, and one placed between them gets it unless it is
    // excluded here.
    if (mode < NGameMode::Adventure || mode > NGameMode::RoadTrial || mode == NGameMode::Invade ||
        mode == NGameMode::GameView) {
        return;
    }
    if (!GetPlayerByClass(NConstantsCS::Troops::Mob_Class_Boss)) {
        return;
    }
    // Music and panel are decided apart: without a boss clip the panel can still show, and during
    // a cut-scene the music still changes while the panel is left out.
    if (NAudioManager* audio = NAudioManager::sm_Instance.Get(); audio && m_MusicBossObject) {
        audio->PlayMusic(m_MusicBossObject);
    }
    if (NBattleHooks::CutSceneDirector() && !NBattleHooks::CutScenePlaying()) {
        StartTask(SetGameGuiCo(0.5f, std::string(kBossAppearPath)));
    }
}

void NRealTurnGameManager::FrameBattleField() {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera || camera->ChaseList().empty()) {
        return;
    }
    // The enemy side is added before the bounds are taken; added later, it would not count towards
    // the middle that the camera looks at.
    if (NEnemyManager* enemy = NEnemyManager::sm_Instance.Get()) {
        enemy->AddChaceList();
    }
    // Both sides in view: look at the middle of everyone chased from the nearest point of the path.
    const eng::Vector3 target =
        camera->GetElementsBounds(camera->ChaseList()).center + camera->m_ChaseTarOffset;
    // The camera stands 1.5 above the path on y: a path point (2, 4, -6) gives (2, 5.5, -6).
    const eng::Vector3 position = camera->GetPathPos(target) + eng::Vector3{0.0f, 1.5f, 0.0f};
    // Without an active play path the camera is not moved, though the chase list has already been
    // extended.
    if (eng::SceneObject* play = ActivePath(m_CamGamePath)) {
        camera->SetCameraPath(play->GetComponent<eng::CameraPath>());
        camera->SetCamTargetMaxDist();
        camera->m_AddCameraSpeed = 10.0f;
        camera->SetCameraMove(position, target, true, 0.0f);
    }
}

// ---- Intro camera path events ----

void NRealTurnGameManager::OnPath_Chase() {
    NMainCamera* camera = m_MainCamera.Get();
    const NEnemyManager* enemy = NEnemyManager::sm_Instance.Get();
    if (!camera || !enemy) {
        return;
    }
    NCardManager::ObjectList alive;
    enemy->SetPlayerObjectList(alive, true, nullptr);
    camera->AddChaseList(alive);
}

// The path's own timing replaces the wave wait: the intro task starts with 0 s and the
// battle-begin task with 0.5 s, the same gap as in StartIntroOnPlayPath.
void NRealTurnGameManager::OnPath_StarUp() {
    StartTask(OnGameState_IntroWaveCo(0.0f));
    StartTask(IntroWaveCo_BattleBeginCo(0.5f));
}

void NRealTurnGameManager::OnEnd_IntroPathAni() {
    // The intro animator lets go of its object first, so it no longer drives it when the play path
    // takes over. This happens even if there is no play path.
    if (eng::CameraPathAnimator* intro = PathAnimator(m_CamIntroPath.Get())) {
        intro->SetAnimationObject(nullptr);
    }
    eng::SceneObject* play = ActivePath(m_CamGamePath);
    if (!play) {
        return;
    }
    NMainCamera* camera = m_MainCamera.Get();
    if (eng::CameraPathAnimator* animator = PathAnimator(play); animator && camera) {
        animator->SetOrientation(eng::CameraPathAnimator::OrientationMode::FollowTransform);
    }
    if (!camera) {
        return;
    }
    eng::CameraPath* path = play->GetComponent<eng::CameraPath>();
    camera->SetCameraPath(path);
    camera->SetCameraPathChase(path, false);
    // AttachCamOnPath is given no path, so it has to come after the calls that set one.
    if (m_CamIntroCut) {
        camera->AttachCamOnPath();
    }
}
