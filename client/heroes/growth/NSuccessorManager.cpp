#include "client/heroes/growth/NSuccessorManager.h"

#include "client/app/NMainCamera.h"
#include "client/app/NUtil.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstants.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"
#include "engine/math/Color.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <climits>

namespace {

using SuccessorRule = NConstantsCS::CardSuccessorDefine;

void OpenSuccessorSelectRefusal() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellSelectErr_Name"),
                                  NUtil::Localize("Message_Hero_SellSelectErr"), nullptr, "");
}

bool SuccessorCutScenePlaying(const eng::Ref<eng::CutScene>& cutScene) {
    return cutScene && cutScene->State() == eng::CutSceneState::Playing;
}

}  // namespace

// ---- the roads' arithmetic ----

std::shared_ptr<NCardInstance> NSuccessorManager::Target() {
    return NSession::sm_Session() ? NCardTroopInven::FindSelectCardInst() : nullptr;
}

int NSuccessorManager::SelectTotalPoint() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return 0;
    }
    std::int64_t total = 0;
    for (const auto& hero : session->m_SelectCardInstList) {
        if (hero) {
            total += hero->GiveSuccessorPoint();
        }
    }
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, INT_MAX));
}

int NSuccessorManager::NeedGold_Point() {
    const std::shared_ptr<NCardInstance> target = Target();
    if (!target) {
        return 0;
    }
    const std::int64_t need = target->NeedSuccessorPoint();
    const std::int64_t counted = std::clamp<std::int64_t>(
        std::min<std::int64_t>(need - target->SuccessorPoint(), SelectTotalPoint()), 0, need);
    return static_cast<int>(std::min<std::uint32_t>(NeedGoldByPoint(static_cast<int>(counted)), INT_MAX));
}

std::uint32_t NSuccessorManager::NeedGoldByPoint(int point) {
    return static_cast<std::uint32_t>(std::max(point, 0)) * SuccessorRule::CARD_SUCCESSOR_POINT_UP_NEED_GOLD;
}

std::uint32_t NSuccessorManager::NeedGoldByLevel(int level) {
    return static_cast<std::uint32_t>(std::max(level, 0)) * SuccessorRule::CARD_SUCCESSOR_LEVEL_UP_NEED_GOLD;
}

bool NSuccessorManager::IsLevelUpCore(const NCardInstance& target, const NCardData& row) {
    const NAttribute attribute = target.CardData() ? target.CardData()->m_Attribute : NAttribute::None;
    return row.m_JobType == NJobType::Core &&
           (row.m_Attribute == attribute || row.m_Attribute == NAttribute::Super) &&
           row.m_InitGrade >= SuccessorRule::CARD_SUCCESSOR_LEVEL_UP_CORE_GRADE;
}

void NSuccessorManager::OpenNeedCondition() {
    NOkMessageBox::OpenMessageBox(
        NUtil::Localize("Label_Common_Notify"),
        eng::TextFormat::Format(NUtil::Localize("SUCCESSOR_NEED_CONDITION"),
                                static_cast<int>(SuccessorRule::CARD_SUCCESSOR_NEED_GRADE),
                                static_cast<int>(SuccessorRule::CARD_SUCCESSOR_NEED_LEVEL),
                                static_cast<int>(SuccessorRule::CARD_SUCCESSOR_NEED_ENHANCE)),
        nullptr, "");
}

bool NSuccessorManager::IsAddtiveMat(const std::shared_ptr<NCardInstance>& hero) {
    const std::shared_ptr<NCardInstance> target = Target();
    if (!target || !target->IsTrySuccessor()) {
        OpenNeedCondition();
        return false;
    }
    // The hero being raised is never its own material.
    if (!hero || hero->Card_Seq() == target->Card_Seq()) {
        return false;
    }
    const NSession* session = NSession::sm_Session();
    const bool nothingChosen = !session || session->m_SelectCardInstList.empty();
    if (target->IsSuccessorLevelUp()) {
        // One core hero a level.
        if (nothingChosen) {
            return hero->CardData() && IsLevelUpCore(*target, *hero->CardData());
        }
    } else if (static_cast<std::int64_t>(target->SuccessorPoint()) + SelectTotalPoint() <
               target->NeedSuccessorPoint()) {
        const int group = hero->CardData() ? hero->CardData()->m_CardGroup : -1;
        const int targetGroup = target->CardData() ? target->CardData()->m_CardGroup : -1;
        return hero->CardData() &&
               (group == targetGroup || group == static_cast<int>(SuccessorRule::MATERIAL_CARD_GROUP_INDEX));
    }
    OpenSuccessorSelectRefusal();
    return false;
}

void NSuccessorManager::AddMatPlayer(const std::shared_ptr<NCardInstance>& hero) {
    if (hero && NSceneGrowthRootGui::ListMat(hero)) {
        SetCardInMaterialPlayer(hero);
    }
}

void NSuccessorManager::RemoveMatPlayer(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero || !NSceneGrowthRootGui::IsListedMat(*hero)) {
        return;
    }
    NSceneGrowthRootGui::UnlistMat(*hero);
    if (NPlayer* figure = FindPlayerByCard(hero.get())) {
        figure->SetCardInst(nullptr);
        figure->Owner().SetActive(false);
    }
}

// ---- the stage ----

void NSuccessorManager::Awake() {
    NHeroDirectionManager::Awake();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
    }
    Claim(sm_Instance, this);
    m_Step = EnhanceStep::None;
}

void NSuccessorManager::Start() {
    NHeroDirectionManager::Start();
    if (eng::CutScene* cutScene = m_StartUpCutScene.Get()) {
        cutScene->Play();
    }
    sm_LastSuccessorLevel = 0;
    sm_LastSuccessorPoint = 0;
    SetCurrentStage(NSceneStage::SceneStage_Successor);
    Build_TargetPlayer();
    Init_MaterialPlayers();
}

void NSuccessorManager::OnDestroy() {
    NHeroDirectionManager::OnDestroy();
    m_BackUpTarget.reset();
    m_BackupMaterials.clear();
    Release(sm_Instance, this);
    AssetLoader::UnloadUnUsed();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectCardInstList.clear();
    }
}

void NSuccessorManager::PrepareFigure(NPlayer& figure, std::shared_ptr<const NCardInstance> card) {
    figure.BuildPlayer(std::move(card), false, nullptr, false);
    if (NAbilityBase* ability = figure.m_Ability.Get()) {
        ability->SetHp(ability->GetTotalLifeMax());
        ability->SetMana(ability->GetTotalManaMax());
    }
    if (NAiBase* ai = figure.m_Ai.Get()) {
        ai->AniState_Stand(1);
        ai->PlayAniState("idlestand", 0, 0.0f);
    }
}

void NSuccessorManager::Build_TargetPlayer() {
    m_TargetCardInst = NCardTroopInven::FindSelectCardInst();
    if (!m_TargetCardInst) {
        return;
    }
    m_BackUpTarget = std::make_shared<NCardInstance>(*m_TargetCardInst);
    if (NPlayer* figure = m_TargetPlayer.Get()) {
        // The copy owns its record: the collection's hero keeps its own level.
        auto successorForm = std::make_shared<NCardInstance>(*m_TargetCardInst);
        successorForm->SetSuccessorLevel(SuccessorRule::MAX_CARD_SUCCESSOR_LEVEL);
        PrepareFigure(*figure, std::move(successorForm));
    }
}

void NSuccessorManager::Init_MaterialPlayers() {
    for (const auto& slot : m_MaterialPlayers) {
        if (NPlayer* figure = slot.Get()) {
            figure->SetCardInst(nullptr);
            figure->ClearModel();
            figure->Owner().SetActive(false);
        }
    }
}

void NSuccessorManager::SetCardInMaterialPlayer(const std::shared_ptr<NCardInstance>& card) {
    if (!card) {
        return;
    }
    for (const auto& slot : m_MaterialPlayers) {
        NPlayer* figure = slot.Get();
        if (!figure || figure->Owner().ActiveSelf()) {
            continue;
        }
        figure->Owner().SetActive(true);
        figure->SetRenderModel(true, false);
        PrepareFigure(*figure, card);
        if (m_SpawnEffPrefab) {
            if (eng::SceneObject* effect = m_SpawnEffPrefab->Instantiate()) {
                effect->SetPosition(figure->Owner().Position());
            }
        }
        return;
    }
}

NPlayer* NSuccessorManager::FindPlayerByCard(const NCardInstance* card) const {
    for (const auto& slot : m_MaterialPlayers) {
        if (NPlayer* figure = slot.Get(); figure && card && figure->CardInst() == card) {
            return figure;
        }
    }
    return nullptr;
}

std::shared_ptr<NCardInstance> NSuccessorManager::GetMaterialCard(int index) const {
    return index >= 0 && index < BackUpMatCount() ? m_BackupMaterials[index] : nullptr;
}

// ---- the presentation ----

void NSuccessorManager::StartEnhancePresent(bool IsLevelUp) {
    if (NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get()) {
        root->DirectStart(IsLevelUp);
    }
    m_IsLevelUp = IsLevelUp;
    m_EffectStartIndex = 0;
    if (IsLevelUp) {
        // The cut-scene is the presentation of a level step; the camera stays where it is.
        ResetStep();
        const std::shared_ptr<NCardInstance> target = Target();
        if (eng::CutScene* last = m_LevelMaxCutScene.Get();
            last && target && target->SuccessorLevel() >= SuccessorRule::MAX_CARD_SUCCESSOR_LEVEL) {
            last->Play();
        } else if (eng::CutScene* levelUp = m_LevelUpCutScene.Get()) {
            levelUp->Play();
        }
    } else {
        if (NMainCamera* camera = m_MainCam.Get(); camera && m_CamPos1 && m_TargetPlayer) {
            camera->m_AddCameraSpeed = 10.0f;
            MoveCameraToTarget();
        }
        // The materials wait for the camera to arrive; a scene without a camera keeps the same timing, so
        // that its presentation still ends.
        StartTask(StartEnhancePresentCo(kPointPresentDelay));
    }
    MarkPresenting();
}

eng::Task NSuccessorManager::StartEnhancePresentCo(float wait) {
    if (wait > 0.0f) {
        co_await eng::Seconds(wait);
    }
    ResetStep();
}

void NSuccessorManager::Update() {
    NHeroDirectionManager::Update();
    if (!m_CamInit && m_StartUpCutScene && m_StartUpCutScene->State() != eng::CutSceneState::Playing &&
        m_MainCam && m_CamPos2 && m_CamTar2) {
        m_CamInit = true;
        MoveCameraToRest();
    }
    if (m_Step == EnhanceStep::None) {
        return;
    }
    if (!NSession::sm_Session()) {
        EndEnhancePresent();
        return;
    }
    m_EffectWaitTime -= eng::Time::DeltaTime();
    if (m_StepFalg) {
        if (m_EffectWaitTime > 0.0f) {
            return;
        }
        m_StepFalg = false;
        m_Step = static_cast<EnhanceStep>(static_cast<int>(m_Step) + 1);
    }
    RunStepEntry();
    if (m_Step != EnhanceStep::None) {
        m_StepFalg = true;
    }
}

// A new wait is set, never added to: the overshoot of a frame is not carried into the next step.
void NSuccessorManager::RunStepEntry() {
    switch (m_Step) {
        case EnhanceStep::Start:
            m_EffectWaitTime = SetNextEffect(m_EffectStartIndex);
            break;
        case EnhanceStep::Gui: {
            NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get();
            if (std::shared_ptr<NCardInstance> material = GetMaterialCard(m_EffectStartIndex);
                material && root) {
                root->DirectProcess(material.get());
            }
            m_EffectWaitTime = EffectWaitProcTime;
            break;
        }
        case EnhanceStep::Wait:
            m_EffectWaitTime = EffectWaitWaitTime;
            break;
        case EnhanceStep::End:
            ++m_EffectStartIndex;
            if (m_EffectStartIndex >= BackUpMatCount()) {
                EndEnhancePresent();
                return;
            }
            m_Step = EnhanceStep::Start;
            m_EffectWaitTime = SetNextEffect(m_EffectStartIndex);
            break;
        default:
            break;
    }
}

// The material's figure takes its effect, flashes and fades; the target's effect plays with it.
float NSuccessorManager::SetNextEffect(int index) {
    if (index >= BackUpMatCount()) {
        return 0.0f;
    }
    const auto lifted = [](eng::SceneObject* effect, const NPlayer& figure) {
        if (effect) {
            effect->SetPosition(effect->Position() + eng::Vector3(0.0f, figure.GetHitPosition().y, 0.0f));
        }
    };
    NPlayer* material =
        index < static_cast<int>(m_MaterialPlayers.size()) ? m_MaterialPlayers[index].Get() : nullptr;
    if (NCinemaHandle* cine = material ? material->m_CineHandle.Get() : nullptr; cine && m_DirectMat) {
        lifted(cine->PlayCine(m_DirectMat->Instantiate(), eng::Vector3(1.0f), 1.0f, true, false), *material);
        material->SetFlash(eng::Color(5.0f, 2.5f, 2.5f, 1.0f), 0.2f);
        material->SetFadeModel(true, 0.5f, false);
    }
    NPlayer* target = m_TargetPlayer.Get();
    if (NCinemaHandle* cine = target ? target->m_CineHandle.Get() : nullptr; cine && m_DirectOwner) {
        lifted(cine->PlayCine(m_DirectOwner->Instantiate(), eng::Vector3(1.0f), 1.0f, true, false), *target);
    }
    return m_MatWaitDuration;
}

void NSuccessorManager::EndEnhancePresent() {
    if (NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get()) {
        root->DirectEnd();
    }
    m_Step = EnhanceStep::None;
    m_StepFalg = false;
    Init_MaterialPlayers();
    NPlayer* figure = m_TargetPlayer.Get();
    if (NAiBase* ai = figure ? figure->m_Ai.Get() : nullptr) {
        if (NConstants* constants = NConstants::sm_Instance.Get()) {
            ai->AniState_Social(constants->Social_Intro);
        }
    }
    if (NManagerBase* manager = NManagerBase::sm_BaseInstance.Get()) {
        manager->SetIsScenePresentation(false);
    }
    MoveCameraToRest();
    StartTask(ResultCo(kResultWait));
}

eng::Task NSuccessorManager::ResultCo(float fWaitTime) {
    if (!m_TargetCardInst) {
        co_return;
    }
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    if (fWaitTime > 0.0f) {
        co_await eng::Seconds(fWaitTime);
    }
    if (m_IsLevelUp) {
        co_await eng::Until([this] { return !SuccessorCutScenePlaying(m_LevelUpCutScene); });
        co_await eng::Until([this] { return !SuccessorCutScenePlaying(m_LevelMaxCutScene); });
    }
    PushDialog(kResultDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    NPopupNoTouchBox::ClosePopupNoTouchBox();
}

void NSuccessorManager::MoveCameraToRest() {
    NMainCamera* camera = m_MainCam.Get();
    if (camera && m_CamPos2 && m_CamTar2) {
        camera->SetCameraMove(m_CamPos2->Position(), m_CamTar2->Position(), false, 0.0f);
    }
}
