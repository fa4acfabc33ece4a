/*
 * Carries the hero scene from entry through its camera changes. Start acts on the session's
 * pending action and starts a task that sets the root's mode at the end of the frame; from then on
 * Update watches for the moment to frame the formation and for a signalled refresh of the deck
 * power. Two fields decide who may move the camera: m_InitCamera closes the intro framing once it
 * is done or superseded, and m_DetailMode keeps an applied set-up from being applied twice. The
 * detail camera saves the position the deck camera later returns to, so the two calls belong
 * together.
 */
#include "client/heroes/NHeroManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/screen/NHeroDeckAbilityGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/effects/NGameObjList.h"
#include "client/data/NCardData.h"
#include "client/gui/NOkMessageBox.h"
#include "client/heroes/NHeroDeckInfoGui.h"
#include "client/heroes/NSceneHeroV3RootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

namespace {

// A missing cut-scene counts as not playing, and so does one that was never started.
bool IsPlaying(const eng::CutScene* cutScene) {
    return cutScene && cutScene->State() == eng::CutSceneState::Playing;
}

}  // namespace

void NHeroManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NHeroManager>(this);
}

void NHeroManager::OnDestroy() {
    // The heroes seen here are no longer new.
    NCardTroopInven::TroopDic().ClearCardFlag(NTroopFlagClear::NewMark);
    NManagerBase::OnDestroy();
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    m_selectCard.Reset();
}

void NHeroManager::Start() {
    NManagerBase::Start();
    SetCurrentStage(NSceneStage::SceneStage_Hero);
    NSession* session = NSession::Existing();
    const NSessionAction action = session ? session->SessionAction() : NSessionAction::SessionAction_None;
    // The action is copied once, so the tests and the switch below work on its value at entry even
    // after the session's own is reset.
    if (action == NSessionAction::SessionAction_HeroDetail) {
        m_SkipSpawnEff = true;
        const NSceneStage last = session->LastSceneStage();
        if (last == NSceneStage::SceneStage_Invade || last == NSceneStage::SceneStage_Item) {
            m_DirectDetail = true;
        }
    }
    if (action != NSessionAction::SessionAction_TroopOut) {
        if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
            deck->OnChange_TroopNo(NCardTroopInven::SelectedTroopsNo());
        }
    }
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    if (session) {
        switch (action) {
            case NSessionAction::SessionAction_TroopMove:
            case NSessionAction::SessionAction_TroopIn:
                if (NHeroDeckInfoGui* deck = NHeroDeckInfoGui::sm_Instance.Get()) {
                    deck->UpdateTroopIn();
                }
                session->SetSessionAction(NSessionAction::SessionAction_None);
                SetTroopEditCamera();
                break;
            case NSessionAction::SessionAction_TroopOut: {
                const NTroopDic::CardPtr hero =
                    NCardTroopInven::TroopDic().FindCardInst(session->SelectCardGuid());
                // This return also skips the mode task, the intro and the clearing of
                // m_selectCard, and the action stays pending.
                if (!hero) {
                    // The rest of the entry waits for another one: the root keeps its first mode.
                    NOkMessageBox::OpenMessageBox(NUtil::Localize("Label_Common_Notify"),
                                                  NUtil::Localize("NotExistCard"), nullptr, {});
                    return;
                }
                const TroopType troopType = GetTroopType();
                session->StartTask(
                    session->Process_TroopsCardChange(hero, troopType, hero->GetTroopNo(troopType), 0, true));
                session->SetSessionAction(NSessionAction::SessionAction_None);
                break;
            }
            // A HeroDetail action is left pending on purpose: OpenHeroDetailMode reads it at the
            // end of the frame, and ChangeToPreStage later tells by it that the troop still has to
            // be spawned.
            default:
                break;
        }
    }
    StartTask(OpenHeroDetailMode(), "OpenHeroDetailMode");
    // The session is asked again because the switch may have reset the action. An entry on a
    // hero's detail leaves the intro unplayed, since the detail camera takes over.
    if (eng::CutScene* intro = m_PresentCutScene.Get();
        intro && session && session->SessionAction() != NSessionAction::SessionAction_HeroDetail) {
        intro->Play();
    }
    m_selectCard.Reset();
}

eng::Task NHeroManager::OpenHeroDetailMode() {
    // The session and the root are looked up only after the wait, so what the rest of the entry
    // frame did to them counts. Without a root the task ends and no mode is set.
    co_await eng::EndOfFrame{};
    NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    if (!root) {
        co_return;
    }
    const NSession* session = NSession::Existing();
    if (session && session->SessionAction() == NSessionAction::SessionAction_HeroDetail) {
        root->SetHeroDetailMode(NHeroDetailMode::Detail, true, false);
    } else {
        root->SetHeroDetailMode(NHeroDetailMode::Deck, false, false);
    }
}

void NHeroManager::Update() {
    NManagerBase::Update();
    FrameIntroOnce();
    // The strict comparison delays the refresh: a signal set in frame 100 is taken in frame 101 at
    // the earliest, even if Update runs later in frame 100. The signal is used up even when no
    // ability panel is there to refresh.
    if (m_EmotionSignal && eng::Time::FrameCount() > m_EmotionSignalFrame) {
        m_EmotionSignal = false;
        NSceneHeroV3RootGui* root = NSceneHeroV3RootGui::Live();
        if (NHeroDeckAbilityGui* ability = root ? root->m_HeroDeckAbilityGui.Get() : nullptr) {
            ability->UpdateHeroDeckAbilityGui(GetTroopType(), false);
        }
    }
}

// Polled every frame, but gets past the first test once per intro: it needs the root in deck mode
// and a cut-scene that is present and no longer playing.
void NHeroManager::FrameIntroOnce() {
    const NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    const eng::CutScene* intro = m_PresentCutScene.Get();
    if (!root || root->HeroDetailMode() != NHeroDetailMode::Deck || m_InitCamera || !intro ||
        IsPlaying(intro)) {
        return;
    }
    // Set before the camera and its target are checked, so a missing one uses up the attempt.
    // SetCameraForDirectDetail clears the flag to allow another framing.
    m_InitCamera = true;
    NMainCamera* camera = m_MainCamera.Get();
    const eng::SceneObject* target = m_CamTarDetail.Get();
    if (!camera || !target) {
        return;
    }
    NTroopsNo troopsNo = static_cast<NTroopsNo>(NCardTroopInven::SelectedTroopsNo());
    NFormationType formation =
        NCardTroopInven::GetCampFormation(NCardTroopInven::SelectedTroopType(), troopsNo, 0);
    // A troop without a saved formation is framed on the 3-2 layout.
    if (formation == NFormationType::FormationType_None) {
        formation = NFormationType::FormationType_32;
    }
    const std::vector<eng::Ref<eng::SceneObject>>* positions = GetCampObjList(formation);
    const eng::Vector3 lookAt = target->Position();
    if (positions && !positions->empty()) {
        // The offset from look-at to camera keeps the present line of sight: a camera at (0, 6,
        // -12) looking at (0, 0, 1) passes (0, 6, -13). Without stand positions the camera keeps
        // its place and only takes the look-at.
        camera->SetCameraFit(*positions, 0.0f, camera->Owner().Position() - lookAt, lookAt);
    } else {
        camera->SetCameraMove(camera->Owner().Position(), lookAt, false, 0.0f);
    }
}

void NHeroManager::SetEmotionSignal() {
    // Signals that arrive before Update takes the first one merge into a single refresh and
    // restart the wait.
    m_EmotionSignal = true;
    m_EmotionSignalFrame = eng::Time::FrameCount();
}

void NHeroManager::OnEndInstanceAssetLoad() {
    if (NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get()) {
        root->BuildDetailGui();
    }
}

void NHeroManager::SetSpawnDeckList(NTroopsNo /*troopsNo*/, std::uint8_t /*deck_slot_pos*/) {}

void NHeroManager::SetSpawnDeckList(NTroopsNo /*troopsNo*/, NFormationType /*formationType*/,
                                    std::uint8_t /*deck_slot_pos*/) {}

bool NHeroManager::RootShowsDetail() {
    const NSceneHeroRootGui* root = NSceneHeroRootGui::sm_Instance.Get();
    return root && root->HeroDetailMode() == NHeroDetailMode::Detail;
}

// ---- cameras ----

void NHeroManager::SetTroopEditCamera() {
    NMainCamera* camera = m_MainCamera.Get();
    const eng::SceneObject* target = m_CamTarDetail.Get();
    if (!camera || !target) {
        return;
    }
    // 12 units from the look-at on the line toward a fixed point above and in front of the formation.
    const eng::Vector3 lookAt = target->Position();
    // For a look-at of (0, 0, 1) the difference is (0, 10, -6) with length about 11.66, which
    // gives a position of about (0, 10.29, -5.17).
    const eng::Vector3 position = lookAt + eng::Normalized(eng::Vector3{0.0f, 10.0f, -5.0f} - lookAt) * 12.0f;
    camera->SetCameraMove(position, lookAt, false, 0.0f);
}

void NHeroManager::SetHeroDetailCamera(bool detailCam, bool backUpCam) {
    NMainCamera* camera = m_MainCamera.Get();
    if (!camera || !m_CamPosDetail || !m_CamTarDetail) {
        return;
    }
    // The values 0 and -1 match neither test, so either camera can be applied from them.
    if ((detailCam && m_DetailMode == 2) || (!detailCam && m_DetailMode == 1)) {
        return;
    }
    eng::CutScene* intro = m_PresentCutScene.Get();
    if (detailCam) {
        // Closes the intro framing, which would otherwise pull the camera away from the hero
        // later.
        m_InitCamera = true;
        if (IsPlaying(intro)) {
            // The intro is put at its end and stopped before the position is saved below, so the
            // backup is not taken from a running intro.
            intro->SetRunningTime(intro->Duration());
            intro->Stop();
        }
        camera->m_ZoomDistMax = m_MainCamMax.y;
        if (backUpCam) {
            m_CamPosBackup = camera->Owner().Position();
        }
        // Without the detail hero there is nothing to frame: the set-up waits for the next call.
        const NPlayer* detail = PlayerDetail();
        if (!detail) {
            return;
        }
        const eng::Vector3 lookAt = detail->GetHitPosition() + m_CamTarOffset;
        camera->SetCameraFit({eng::Ref<eng::SceneObject>(&detail->Owner())}, 0.0f,
                             m_CamPosDetail->Position() - lookAt, lookAt);
        camera->SetCameraAutoPan(true, eng::Vector2{1.8f / 4.0f, 0.0f}, eng::Vector2{1.8f, 0.0f});
        // Recorded only after the framing was applied. The early return above leaves the old
        // value, which is what lets the next call through the guard.
        m_DetailMode = 2;
        return;
    }
    camera->m_ZoomDistMax = m_MainCamMax.x;
    camera->SetCameraAutoPan(true, eng::Vector2{2.2f / 4.0f, 0.0f}, eng::Vector2{2.2f, 0.0f});
    // A running intro keeps the camera, and FrameIntroOnce places it afterwards if m_InitCamera is
    // still false. The deck mode is recorded in both cases.
    if (!IsPlaying(intro)) {
        camera->SetCameraMove(m_CamPosBackup, m_CamTarDetail->Position(), false, 0.0f);
    }
    m_DetailMode = 1;
}

void NHeroManager::OnNotify_CameraZoom() {
    const NPlayer* detail = PlayerDetail();
    NMainCamera* camera = m_MainCamera.Get();
    if (!detail || !camera) {
        return;
    }
    const float ratio = camera->GetZoomRatio();
    // A linear blend: ratio 1 gives the hit position, ratio 0 the view position plus the offset.
    // The offset fades with the ratio, so at 0.25 an offset of 0.2 upwards still adds 0.15.
    camera->SetCamTarPos(detail->GetHitPosition() * ratio +
                         (detail->GetViewPosition() + m_CamTarOffset) * (1.0f - ratio));
}

void NHeroManager::SetCameraForDirectDetail() {
    // The skip holds for one call; the flag is cleared here, so the next call acts again.
    if (m_SkipCameraForDirectDetail) {
        m_SkipCameraForDirectDetail = false;
        return;
    }
    if (NMainCamera* camera = m_MainCamera.Get()) {
        camera->SetNextCameraState(NCameraState::CameraState_None);
        camera->SetCameraNone();
    }
    // Rewinding and replaying the intro is only half of the work: clearing m_InitCamera lets
    // FrameIntroOnce frame the formation once more when it ends.
    if (eng::CutScene* intro = m_PresentCutScene.Get()) {
        intro->Stop();
        intro->SetRunningTime(0.0f);
        intro->Play();
        m_InitCamera = false;
    }
}

// ---- look-ups ----

NPlayer* NHeroManager::FindPlayerByGroup(int group) const {
    // Slots are searched in order and the first match wins. Models that are gone or carry no hero
    // are passed over.
    for (const eng::Ref<NPlayer>& model : m_PlayerList) {
        NPlayer* player = model.Get();
        const NCardInstance* hero = player ? player->CardInst() : nullptr;
        const NCardData* row = hero ? hero->CardData().get() : nullptr;
        if (row && row->m_CardGroup == group) {
            return player;
        }
    }
    return nullptr;
}

NPlayer* NHeroManager::FindPlayer(std::uint64_t cardSeq) const {
    for (const eng::Ref<NPlayer>& model : m_PlayerList) {
        NPlayer* player = model.Get();
        if (player && player->CardInst() && player->CardInst()->Card_Seq() == cardSeq) {
            return player;
        }
    }
    return nullptr;
}

const std::vector<eng::Ref<eng::SceneObject>>* NHeroManager::GetCampObjList(NFormationType campType) const {
    // Formation 1 maps to index 0 and formation 2 to index 1; a value of 0 would give -1 and is
    // raised to the first layout.
    const int index = std::max(static_cast<int>(campType) - 1, 0);
    if (index >= static_cast<int>(m_CampTypeList.size())) {
        return nullptr;
    }
    const eng::SceneObject* layout = m_CampTypeList[static_cast<std::size_t>(index)].Get();
    const NGameObjList* positions = layout ? layout->GetComponent<NGameObjList>() : nullptr;
    // The pointer leads into the layout's own component, so it must not be kept beyond the
    // layout's life.
    return positions ? &positions->m_GameObjs : nullptr;
}
