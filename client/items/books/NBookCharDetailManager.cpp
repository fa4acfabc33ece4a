/*
 * Runs the hero detail scene around a single preview hero held in m_CardInstance. StartSceneDetail
 * builds it from the row the session has selected, and UpdateSceneDetail stores it and starts the
 * model load. When the load ends, OnEndInstanceAssetLoad starts UpdatePlayer, which builds the
 * unit and then has the screen refresh. AddCardLevel and AddCardEnhance change that same instance,
 * rebuild the unit's ability and write the new value to the session. The ChangeTo methods leave
 * the scene and pass on what the next one needs through the session and other shared state.
 */
#include "client/items/books/NBookCharDetailManager.h"

#include "client/battle/NCardManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/items/books/NModelPreview.h"
#include "client/items/books/NSceneBooksDetailRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/model/NUserInstance.h"
#include "client/model/battle/NStageInstance.h"
#include "client/net/session/NSession.h"
#include "engine/core/Log.h"

#include <algorithm>

void NBookCharDetailManager::Awake() {
    NManagerBase::Awake();
    sm_Instance = eng::Ref<NBookCharDetailManager>(this);
}

void NBookCharDetailManager::Start() {
    if (NSession* session = NSession::sm_Session()) {
        // Reads the current stage before the next line replaces it; in the other order this scene
        // would become its own target.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_BooksDetail);
        session->PushSceneStage(NSceneStage::SceneStage_BooksDetail);
    }
    NManagerBase::Start();
    if (eng::CutScene* presentation = m_PresentCutScene.Get()) {
        // Started ahead of the chest look, which waits for this presentation to stop.
        presentation->Play();
    }
    StartChestLook();
    if (NMainCamera* camera = m_MainCamera.Get()) {
        const NSceneBooksDetailRootGui* root = NSceneBooksDetailRootGui::sm_Instance.Get();
        NModelPreview::SetPanRange(*camera, root ? root->m_WgCamCenter.Get() : nullptr);
    }
}

eng::Task NBookCharDetailManager::WaitForPlayerChestLookCo() {
    return NModelPreview::WaitForChestLook(m_MainCamera, m_Player, m_PresentCutScene, m_CamTarOffset);
}

void NBookCharDetailManager::StartChestLook() {
    StartTask(WaitForPlayerChestLookCo(), "WaitForPlayerChestLookCo");
}

void NBookCharDetailManager::OnNotify_CameraZoom() {
    NMainCamera* camera = m_MainCamera.Get();
    const NPlayer* unit = m_Player.Get();
    if (camera && unit) {
        camera->SetCamTarPos(NModelPreview::ZoomTarget(*unit, camera->GetZoomRatio(), m_CamTarOffset));
    }
}

void NBookCharDetailManager::OnDestroy() {
    NManagerBase::OnDestroy();
    // Another manager's Awake may already have taken the reference, and that one must stay.
    if (sm_Instance.Get() == this) {
        sm_Instance.Reset();
    }
    m_CardInstance.reset();
}

// With an example cap of 60 and 3 transcendences of 5 levels each, the result would be 60 + 5 * 3
// = 75.
int NBookCharDetailManager::PreviewMaxLevel() {
    return static_cast<int>(NConstantsCS::Restriction::MaxCardLevel) +
           NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_ADD_LEVEL *
               NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MAX_LEVEL;
}

void NBookCharDetailManager::StartSceneDetail() {
    NSession* session = NSession::sm_Session();
    NDataManager* data = NDataManager::sm_Instance.Get();
    std::shared_ptr<NCardInstance> preview;
    // Assigned on each call, so a missing session or table also drops the row of an earlier hero.
    m_CharData = session && data
                     ? std::shared_ptr<const NCardData>(data->FindCardData(session->m_SelectCardDataIndex))
                     : nullptr;
    // No row, no preview: a hero that does not exist is not levelled.
    if (m_CharData) {
        preview = std::make_shared<NCardInstance>(m_CharData->m_CardIndex);
        // From the battle's reserved range, so that the game view's battle never takes it for a real hero.
        preview->BaseInfo().card_seq = NCardManager::NewBattleSeq();
        // The top level includes the levels that transcendence adds, so full transcendence is set
        // along with it.
        preview->SetLevel(PreviewMaxLevel());
        preview->SetCardTranscendence(NConstantsCS::CardTranscendenceDefine::CARD_TRANSCENDENCE_MAX_LEVEL);
        const int grade = preview->GetCardGrade();
        // Potential needs three things: the content unlocked, a grade of 4 or more and a potential
        // skill on the row. The preview then gets the points for potential level 1 at its grade.
        if (!NUserInstance::IsLockContent(NPolicyLockContent::Potential, false) && grade >= 4 &&
            m_CharData->m_PotentialSkillDataId > 0) {
            preview->SetPotentialTotalPoint(static_cast<std::uint32_t>(
                NCardData::PotentialLevel2Point(static_cast<std::uint16_t>(grade), 1)));
        }
        // Comes after level, transcendence and potential, so that the skills are built on the
        // final values.
        preview->BuildSkillInstance();
    }
    // Called without a preview as well, which clears the one shown before.
    UpdateSceneDetail(std::move(preview));
}

// Takes over the given hero even when it is null. In that case no model load is started, so the
// unit is not rebuilt from here.
void NBookCharDetailManager::UpdateSceneDetail(std::shared_ptr<NCardInstance> cardInst) {
    m_CardInstance = std::move(cardInst);
    if (!m_CardInstance) {
        eng::Log::Info("UpdateSceneDetail::CardInstance is null");
        return;
    }
    if (const auto& row = m_CardInstance->CardData()) {
        StartInstanceAssetModelLoading(*row, static_cast<int>(m_CardInstance->CoustumeIndex()),
                                       m_CardInstance->IsSuccessor());
    }
}

void NBookCharDetailManager::OnEndInstanceAssetLoad() {
    // A new load may end while the task of the last one is still waiting; stopping it first keeps
    // two of them from building the same unit.
    StopTask("UpdatePlayer");
    StartTask(UpdatePlayer(), "UpdatePlayer");
}

eng::Task NBookCharDetailManager::UpdatePlayer() {
    // Waits one frame at most. If there is still no preview, the unit is left alone but the screen
    // is refreshed all the same.
    if (!m_CardInstance) {
        co_await eng::NextFrame{};
    }
    NPlayer* unit = m_Player.Get();
    if (unit && m_CardInstance) {
        NModelPreview::BuildPreview(*unit, m_CardInstance);
    }
    if (NSceneBooksDetailRootGui* screen = NSceneBooksDetailRootGui::sm_Instance.Get()) {
        StartTask(screen->UpdateGuiCo(), "UpdateGuiCo");
    }
}

// Does nothing until the unit has an ability. A step taken before that changes only
// m_CardInstance, which UpdatePlayer later hands to BuildPreview.
void NBookCharDetailManager::RebuildAbility() {
    NPlayer* unit = m_Player.Get();
    if (unit && unit->m_Ability && m_CardInstance) {
        unit->BuildPlayerAbility();
    }
}

void NBookCharDetailManager::AddCardLevel(int nAddLv) {
    if (!m_CardInstance) {
        return;
    }
    // With a highest level of 75, a step of +10 from 74 gives 75, and a further +10 changes
    // nothing and returns before the rebuild. Steps down stop at 1.
    const int level = std::clamp(m_CardInstance->Level() + nAddLv, 1, PreviewMaxLevel());
    if (level == m_CardInstance->Level()) {
        return;
    }
    m_CardInstance->SetLevel(level);
    RebuildAbility();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardLevel = level;
    }
}

void NBookCharDetailManager::AddCardEnhance(int nAddEnhance) {
    if (!m_CardInstance) {
        return;
    }
    // A negative enhance counts as 0, so a step of +1 from -1 gives 1 and not 0.
    const int current = std::max(m_CardInstance->GetCardEnhance(), 0);
    const int enhance = std::clamp(current + nAddEnhance, 0,
                                   static_cast<int>(NConstantsCS::CardEnhanceDefine::MAX_CARD_ENHANCE_LEVEL));
    if (enhance == current) {
        return;
    }
    // The instance is given enhance as points that depend on the grade, so the new enhance level
    // is converted first, while the session gets the level itself.
    m_CardInstance->SetEnchancePoint(static_cast<int>(NCardData::Enhance2EnhancePoint(
        static_cast<std::uint16_t>(m_CardInstance->GetCardGrade()), static_cast<std::uint16_t>(enhance))));
    RebuildAbility();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardEnhance = enhance;
    }
}

// The target has to be in the session before the load starts, because LoadToSceneStage takes no
// stage of its own.
void NBookCharDetailManager::LoadStage(NSceneStage stage) {
    if (NSession* session = NSession::sm_Session()) {
        session->SetToSceneStage(stage);
    }
    LoadToSceneStage();
}

void NBookCharDetailManager::ChangeToPreSceneStage() {
    NSession* session = NSession::sm_Session();
    // While the screen is fading a change may already be under way, and a second back press would
    // pop one more stage.
    if (IsScreenFadePresent() || !session) {
        return;
    }
    NSceneStage destination;
    // Opened from a battle's result: back goes to the map, not into the battle.
    if (session->LastSceneStage() == NSceneStage::SceneStage_Game) {
        // The pop is still needed to take the entry off the stack; only its result is ignored in
        // favour of the map.
        session->PopSceneStage();
        destination = NSceneStage::SceneStage_Aventure;
    } else {
        destination = session->PopSceneStage();
    }
    session->SetToSceneStage(destination);
    LoadToSceneStage();
}

void NBookCharDetailManager::ChangeToEvoultionDetail() {
    LoadStage(NSceneStage::SceneStage_PromoteDetail);
}

void NBookCharDetailManager::ChangeToPractice() {
    LoadStage(NSceneStage::SceneStage_GameView);
}

void NBookCharDetailManager::ChangeToShowcase() {
    LoadStage(NSceneStage::SceneStage_ShowcaseLoading);
}

void NBookCharDetailManager::ChangeToGameView() {
    if (NSession* session = NSession::sm_Session(); session && m_CardInstance) {
        // Cleared first, so that the preview is the only hero handed to the game view.
        session->m_SelectCardInstList.clear();
        m_CardInstance->SetDeckSlotPos(TroopType::Troop_Base, NTroopsNo::TroopsNo_1, 1);
        // Shares the instance and does not copy it, so the hero outlives this manager, whose
        // OnDestroy drops only its own reference.
        session->m_SelectCardInstList.push_back(m_CardInstance);
        session->m_SelectCardLevel = m_CardInstance->Level();
        session->m_SelectCardEnhance = std::max(m_CardInstance->GetCardEnhance(), 0);
    }
    if (NStageInstance* stage = NStageInstance::sm_Instance.Get()) {
        stage->SendStartGameView();
    }
}

void NBookCharDetailManager::ChangeToSpecialCompose() {
    NSession* session = NSession::sm_Session();
    if (!session) {
        return;
    }
    // Selects the hero on show again, so that the compose scene and a later return here start from
    // the same row.
    if (m_CharData) {
        session->m_SelectCardDataIndex = m_CharData->m_CardIndex;
    }
    // Set before the scene change is announced, so that the stage compose was opened from is
    // already known by then.
    NCardTroopInven::m_TryComposeStage = NSceneStage::SceneStage_BooksDetail;
    ChangeSceneNotify(NSceneStage::SceneStage_SpecialCompose);
}
