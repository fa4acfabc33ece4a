/*
 * Runs the successor stage from choosing materials to showing the result dialog. The chosen heroes
 * live in the session's list, which the point total, the gold price and the material check share
 * and which is cleared when the stage is destroyed. The target's own state decides between the
 * point road and the level road. StartEnhancePresent opens the presentation with a cut-scene or a
 * camera move, the base then asks for the materials, and OnPresentSucceeded hands over to a
 * coroutine that waits before it pushes the dialog.
 */
#include "client/heroes/growth/NSuccessorManager.h"

#include "client/app/NMainCamera.h"
#include "client/base/NUtil.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/gui/NOkMessageBox.h"
#include "client/gui/NPopupNoTouchBox.h"
#include "client/heroes/detail/NHeroChangeInfoDlg.h"
#include "client/heroes/growth/NSceneGrowthRootGui.h"
#include "client/heroes/growth/NSceneSuccessorRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NCardTroopInven.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <algorithm>
#include <climits>

namespace {

using SuccessorRule = NConstantsCS::CardSuccessorDefine;

// IsAddtiveMat shows this when the selection already holds enough; a hero that merely does not fit
// is turned down without a box.
void OpenSuccessorSelectRefusal() {
    NOkMessageBox::OpenMessageBox(NUtil::Localize("Message_Hero_SellSelectErr_Name"),
                                  NUtil::Localize("Message_Hero_SellSelectErr"), nullptr, "");
}

bool SuccessorCutScenePlaying(const eng::Ref<eng::CutScene>& cutScene) {
    // An unset cut-scene counts as not playing, so waiting for one the scene has not assigned ends
    // at once.
    return cutScene && cutScene->State() == eng::CutSceneState::Playing;
}

}  // namespace

// ---- the roads' arithmetic ----

std::shared_ptr<NCardInstance> NSuccessorManager::Target() {
    // Looked up afresh on every call, so the arithmetic follows the current choice. Callers must
    // expect null.
    return NSession::sm_Session() ? NCardTroopInven::FindSelectCardInst() : nullptr;
}

int NSuccessorManager::SelectTotalPoint() {
    const NSession* session = NSession::sm_Session();
    if (!session) {
        return 0;
    }
    // Summed in 64 bits so that the total cannot wrap before it is clamped to the int range.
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
    // With a need of 100, 70 points held and 50 chosen, the missing 30 are paid for and the other
    // 20 cost nothing. A hero already past the need gives a negative gap, which the clamp turns
    // into 0.
    const std::int64_t need = target->NeedSuccessorPoint();
    const std::int64_t counted = std::clamp<std::int64_t>(
        std::min<std::int64_t>(need - target->SuccessorPoint(), SelectTotalPoint()), 0, need);
    return static_cast<int>(std::min<std::uint32_t>(NeedGoldByPoint(static_cast<int>(counted)), INT_MAX));
}

std::uint32_t NSuccessorManager::NeedGoldByPoint(int point) {
    // A negative count becomes 0 before the unsigned cast, which would otherwise turn -1 into a
    // huge price.
    return static_cast<std::uint32_t>(std::max(point, 0)) * SuccessorRule::CARD_SUCCESSOR_POINT_UP_NEED_GOLD;
}

std::uint32_t NSuccessorManager::NeedGoldByLevel(int level) {
    return static_cast<std::uint32_t>(std::max(level, 0)) * SuccessorRule::CARD_SUCCESSOR_LEVEL_UP_NEED_GOLD;
}

bool NSuccessorManager::IsLevelUpCore(const NCardInstance& target, const NCardData& row) {
    // For a target without a card row the attribute is None, so only a Super core or one whose own
    // attribute is None can match.
    const NAttribute attribute = target.CardData() ? target.CardData()->m_Attribute : NAttribute::None;
    return row.m_JobType == NJobType::Core &&
           (row.m_Attribute == attribute || row.m_Attribute == NAttribute::Super) &&
           row.m_InitGrade >= SuccessorRule::CARD_SUCCESSOR_LEVEL_UP_CORE_GRADE;
}

void NSuccessorManager::OpenNeedCondition() {
    // The values fill the placeholders in the order grade, level, enhancement; the localized text
    // has to number them the same way.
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
    // Only the level road asks this: the first core is judged on its merits, and with one chosen
    // the next tap falls through to the refusal box.
    const bool nothingChosen = !session || session->m_SelectCardInstList.empty();
    if (target->IsSuccessorLevelUp()) {
        // One core hero a level.
        if (nothingChosen) {
            return hero->CardData() && IsLevelUpCore(*target, *hero->CardData());
        }
    } else if (static_cast<std::int64_t>(target->SuccessorPoint()) + SelectTotalPoint() <
               target->NeedSuccessorPoint()) {
        // Reached while points are still missing. With a need of 100, 40 held and 50 chosen, 90 is
        // short, so one more hero may join even if it carries the sum past 100; the tap after that
        // is refused.
        const int group = hero->CardData() ? hero->CardData()->m_CardGroup : -1;
        const int targetGroup = target->CardData() ? target->CardData()->m_CardGroup : -1;
        // The row is tested first because two missing rows would both read as group -1 and match.
        return hero->CardData() &&
               (group == targetGroup || group == static_cast<int>(SuccessorRule::MATERIAL_CARD_GROUP_INDEX));
    }
    OpenSuccessorSelectRefusal();
    return false;
}

void NSuccessorManager::AddMatPlayer(const std::shared_ptr<NCardInstance>& hero) {
    // A figure is placed only if the hero really joined the list, so a repeated tap does not put
    // it on the stage twice.
    if (hero && NSceneGrowthRootGui::ListMat(hero)) {
        SetCardInMaterialPlayer(hero);
    }
}

void NSuccessorManager::RemoveMatPlayer(const std::shared_ptr<NCardInstance>& hero) {
    if (!hero || !NSceneGrowthRootGui::IsListedMat(*hero)) {
        return;
    }
    // The selection shrinks even if no figure shows the hero. A figure that does is both hidden
    // and stripped of its card, so it no longer stands for the removed hero.
    NSceneGrowthRootGui::UnlistMat(*hero);
    if (NPlayer* figure = FindPlayerByCard(hero.get())) {
        figure->SetCardInst(nullptr);
        figure->Owner().SetActive(false);
    }
}

// ---- the stage ----

void NSuccessorManager::Awake() {
    NHeroDirectionManager::Awake();
    Claim(sm_Instance, this);
}

void NSuccessorManager::Start() {
    NHeroDirectionManager::Start();
    // These are static and outlive the scene, so values from an earlier visit are wiped here.
    sm_LastSuccessorLevel = 0;
    sm_LastSuccessorPoint = 0;
    SetCurrentStage(NSceneStage::SceneStage_Successor);
    Build_TargetPlayer();
    Init_MaterialPlayers();
}

void NSuccessorManager::OnDestroy() {
    NHeroDirectionManager::OnDestroy();
    Release(sm_Instance, this);
    AssetLoader::UnloadUnUsed();
    if (NSession* session = NSession::sm_Session()) {
        // The session outlives the stage; heroes left in its list would count towards the points
        // of the next visit.
        session->m_SelectCardInstList.clear();
    }
}

void NSuccessorManager::Build_TargetPlayer() {
    m_TargetCardInst = NCardTroopInven::FindSelectCardInst();
    if (!m_TargetCardInst) {
        return;
    }
    // A separate snapshot, taken before the successor form is made, so it keeps the level the hero
    // has at this moment.
    m_BackUpTarget = std::make_shared<NCardInstance>(*m_TargetCardInst);
    if (NPlayer* figure = m_TargetPlayer.Get()) {
        // The copy owns its record: the collection's hero keeps its own level.
        auto successorForm = std::make_shared<NCardInstance>(*m_TargetCardInst);
        successorForm->SetSuccessorLevel(SuccessorRule::MAX_CARD_SUCCESSOR_LEVEL);
        // A hero without a successor form of its own stands as it is, not as a figure without a model.
        BuildStandingFigure(
            *figure, successorForm->GetModelPath().empty() ? m_BackUpTarget : std::move(successorForm));
    }
}

// ---- the presentation ----

void NSuccessorManager::StartEnhancePresent(bool IsLevelUp) {
    if (NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get()) {
        root->DirectStart(IsLevelUp);
    }
    // Kept for ResultCo, which waits for the cut-scenes only after a level step.
    m_IsLevelUp = IsLevelUp;
    m_EffectStartIndex = 0;
    if (IsLevelUp) {
        // The cut-scene is the presentation of a level step; the camera stays where it is.
        ResetStep();
        const std::shared_ptr<NCardInstance> target = Target();
        // The hero already holds its new level here, so reaching the maximum selects the last
        // level's cut-scene. If that one is not set, the ordinary level-up scene plays instead.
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
    // On the point road this runs before the delay is over, since StartTask does not wait for the
    // coroutine to finish.
    MarkPresenting();
}

eng::Task NSuccessorManager::StartEnhancePresentCo(float wait) {
    if (wait > 0.0f) {
        co_await eng::Seconds(wait);
    }
    ResetStep();
}

void NSuccessorManager::PresentMaterial(int index) {
    NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get();
    if (std::shared_ptr<NCardInstance> material = GetMaterialCard(index); material && root) {
        root->DirectProcess(material.get());
    }
}

void NSuccessorManager::PresentEnd() {
    if (NSceneSuccessorRootGui* root = NSceneSuccessorRootGui::sm_Instance.Get()) {
        root->DirectEnd();
    }
}

// The result dialog follows every successor step; the touches wait for it behind the no-touch box.
void NSuccessorManager::OnPresentSucceeded() {
    EndPresenting();
    MoveCameraToRest();
    StartTask(ResultCo(kResultWait));
}

eng::Task NSuccessorManager::ResultCo(float fWaitTime) {
    if (!m_TargetCardInst) {
        co_return;
    }
    // Opened only after the target check, as the early return above would leave the box covering
    // the screen.
    NPopupNoTouchBox::OpenPopupNoTouchBox(false);
    if (fWaitTime > 0.0f) {
        co_await eng::Seconds(fWaitTime);
    }
    if (m_IsLevelUp) {
        // A cut-scene may outlast the fixed wait. Both are checked in turn, so it does not matter
        // which one was started.
        co_await eng::Until([this] { return !SuccessorCutScenePlaying(m_LevelUpCutScene); });
        co_await eng::Until([this] { return !SuccessorCutScenePlaying(m_LevelMaxCutScene); });
    }
    NHeroChangeInfoDlg::SetChangeMode(NHeroChangeInfoDlg::Mode::Successor);
    PushDialog(kResultDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    // Closed only after the dialog is pushed, so no touch slips through to the screen in between.
    NPopupNoTouchBox::ClosePopupNoTouchBox();
}
