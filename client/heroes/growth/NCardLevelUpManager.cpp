/*
 * Works out the experience, gold and level that come from feeding heroes to another, and runs the
 * scene that presents it. The rules are static and use no state of the manager, so they can be
 * called without the scene. In the scene, Start records the stage and builds the target's figure,
 * and the Present methods pass each step on to the level-up screen. They look that screen up on
 * every call and do nothing, or report no success, when there is none.
 */
#include "client/heroes/growth/NCardLevelUpManager.h"

#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NDataManager.h"
#include "client/data/NWholeNumber.h"
#include "client/gui/NGuiBase.h"
#include "client/heroes/detail/NHeroChangeInfoDlg.h"
#include "client/heroes/growth/NSceneCardLevelUpRootGui.h"
#include "client/model/NCardInstance.h"
#include "client/model/NUserInstance.h"
#include "client/net/session/NSession.h"
#include "client/resources/AssetLoader.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace {

using LevelUpDefine = NConstantsCS::CardLevelUpDefine;

std::shared_ptr<const NCardData> LevelUpRowOf(const NCardInstance* card) {
    if (!card) {
        return nullptr;
    }
    // The row the card already carries is preferred, with a lookup by index as the fallback. The
    // result can still be null, so every caller tests it.
    return card->CardData() ? card->CardData() : NCardInstance::FindCardRow(card->CardIndex());
}

}  // namespace

int NCardLevelUpManager::GetHeroLevelUpPoint(int matGrade, float matExpAmp, bool sameGroup) {
    // The grade is widened first so that the cube is computed in 64 bits.
    const std::int64_t g = matGrade;
    const auto base = static_cast<float>(g * g * g * LevelUpDefine::LEVELUP_POINT_FACTOR);
    // The family bonus replaces the multiplier instead of adding to it. With the header's figures,
    // a grade 3 material has a base of 27 × 60 = 1620: a multiplier of 1 gives 8100 within the
    // family, while 1.5 stays 1.5 and gives 2430. A NaN fails the comparison, stays NaN and ends
    // as 0 below.
    const float amp = matExpAmp <= 1.0f && sameGroup ? LevelUpDefine::SAME_CARD_GROUP_AMP : matExpAmp;
    const float gained = base * amp;
    // A multiplier that is no number (bad table text) gives nothing.
    return std::isfinite(gained) ? NWholeNumber::RoundHalfEven<int>(gained) : 0;
}

int NCardLevelUpManager::GetHeroLevelUpPoint(const NCardInstance* owner, const NCardInstance* mat) {
    const std::shared_ptr<const NCardData> ownerRow = LevelUpRowOf(owner);
    const std::shared_ptr<const NCardData> matRow = LevelUpRowOf(mat);
    if (!ownerRow || !matRow) {
        return 0;
    }
    return GetHeroLevelUpPoint(matRow->m_InitGrade, matRow->m_ExpAmp,
                               matRow->m_CardGroup == ownerRow->m_CardGroup);
}

int NCardLevelUpManager::GetHeroLevelUpPoint(const NCardInstance* owner,
                                             const std::vector<std::shared_ptr<NCardInstance>>& matList) {
    // An owner without a row would make every material worth 0, so the loop is skipped.
    if (!LevelUpRowOf(owner)) {
        return 0;
    }
    std::int64_t total = 0;
    for (const std::shared_ptr<NCardInstance>& mat : matList) {
        if (mat) {
            total += GetHeroLevelUpPoint(owner, mat.get());
        }
    }
    // The total is summed in 64 bits and limited only here, so a long list stops at the largest
    // int instead of wrapping to a negative number.
    return static_cast<int>(std::clamp<std::int64_t>(total, 0, std::numeric_limits<int>::max()));
}

double NCardLevelUpManager::GetHeroLevelUpGold(int matGrade) {
    // A grade below the subtracted factor makes the step negative, and std::pow gives a number for
    // a negative base only with a whole exponent; keep that factor whole. With the header's
    // figures, grade 3 costs 100 + 2² × 50 = 300.
    const double step = static_cast<double>(matGrade) - LevelUpDefine::JP_LEVELUP_GOLD_FACTOR_02;
    return LevelUpDefine::JP_LEVELUP_GOLD_FACTOR_01 +
           std::pow(step, LevelUpDefine::JP_LEVELUP_GOLD_FACTOR_03) *
               LevelUpDefine::JP_LEVELUP_GOLD_FACTOR_04;
}

int NCardLevelUpManager::GetHeroLevelUpNeedGold(const NCardInstance* owner,
                                                const std::vector<std::shared_ptr<NCardInstance>>& matList) {
    if (!owner || matList.empty()) {
        return 0;
    }
    double gold = 0.0;
    for (const std::shared_ptr<NCardInstance>& mat : matList) {
        if (mat) {
            const std::shared_ptr<const NCardData> row = LevelUpRowOf(mat.get());
            // A material whose row is not found is still charged, as grade 0. Null entries cost
            // nothing.
            gold += GetHeroLevelUpGold(row ? row->m_InitGrade : 0);
        }
    }
    // Rounding happens once, on the sum, so fractions of single materials are not lost one by one.
    return NWholeNumber::RoundHalfEven<int>(gold);
}

// Without an owner both outputs keep the caller's values, and percent is also left alone at the
// ceiling, so callers should set them beforehand.
void NCardLevelUpManager::LevelUpCalculator(const NCardInstance* owner, std::uint32_t point, int& toLevel,
                                            float& percent) {
    if (!owner) {
        return;
    }
    const int grade = owner->GetCardGrade();
    toLevel =
        NDataManager::GetCardLevel(grade, point, static_cast<std::uint8_t>(owner->m_CardTranscendence()));
    if (toLevel >= NCardInstance::MaxLevelFromTranscendence(grade)) {
        return;
    }
    const std::int64_t low = NDataManager::GetCardLevelExp(toLevel, grade);
    const std::int64_t high = NDataManager::GetCardLevelExp(toLevel + 1, grade);
    // A table that does not rise gives a span of 0 rather than a negative one, and the inner max
    // keeps the clamp's upper bound from falling below its lower one.
    const std::int64_t span = std::clamp<std::int64_t>(high - low, 0, std::max<std::int64_t>(high, 0));
    // Progress is measured from the start of the current level: with thresholds of 100 and 300, a
    // total of 150 gives 50 of 200, so percent becomes 0.25.
    const std::int64_t got = std::clamp<std::int64_t>(static_cast<std::int64_t>(point) - low, 0, span);
    if (span != 0) {
        percent = static_cast<float>(got) / static_cast<float>(span);
    }
}

// ---- The scene ----

void NCardLevelUpManager::Awake() {
    NHeroDirectionManager::Awake();
    Claim(sm_Instance, this);
    m_Step = EnhanceStep::None;
}

void NCardLevelUpManager::Start() {
    NHeroDirectionManager::Start();
    SetCurrentStage(NSceneStage::SceneStage_HeroLevelUp);
    if (NUserInstance* user = NUserInstance::sm_Instance.Get()) {
        user->ProcessTutorial();
    }
    Build_TargetPlayer();
}

void NCardLevelUpManager::OnDestroy() {
    NHeroDirectionManager::OnDestroy();
    Release(sm_Instance, this);
    AssetLoader::UnloadUnUsed();
    if (NSession* session = NSession::sm_Session()) {
        session->m_SelectItemInstList.clear();
    }
}

void NCardLevelUpManager::SetCurrentStage(NSceneStage /*curStage*/) {
    if (NSession* session = NSession::sm_Session()) {
        // The current stage has to be read before the next line overwrites it. The argument is
        // ignored; this scene always records the level-up stage.
        session->SetToSceneStage(session->CurrentStage());
        session->SetCurrentStage(NSceneStage::SceneStage_HeroLevelUp);
        session->PushSceneStage(NSceneStage::SceneStage_HeroLevelUp);
    }
}

void NCardLevelUpManager::PresentStart() {
    if (NSceneCardLevelUpRootGui* root = NSceneCardLevelUpRootGui::sm_Instance.Get()) {
        root->DirectStart();
    }
}

void NCardLevelUpManager::PresentMaterial(int index) {
    NSceneCardLevelUpRootGui* root = NSceneCardLevelUpRootGui::sm_Instance.Get();
    // DirectProcess gets a raw pointer, so the local shared pointer keeps the material alive
    // during the call. An index without a material is skipped.
    if (const std::shared_ptr<NCardInstance> material = GetMaterialCard(index); material && root) {
        root->DirectProcess(material.get());
    }
}

void NCardLevelUpManager::PresentEnd() {
    if (NSceneCardLevelUpRootGui* root = NSceneCardLevelUpRootGui::sm_Instance.Get()) {
        root->DirectEnd();
    }
}

bool NCardLevelUpManager::PresentSucceeded() const {
    const NSceneCardLevelUpRootGui* root = NSceneCardLevelUpRootGui::sm_Instance.Get();
    return root && root->EnhanceSuccess();
}

NGuiBase* NCardLevelUpManager::PushResult() {
    // The mode is static and shared with the potential stage, so it is set before each push;
    // otherwise the dialog could open in the mode left by the other stage.
    NHeroChangeInfoDlg::SetChangeMode(NHeroChangeInfoDlg::Mode::LevelUp);
    eng::SceneObject* object = PushDialog(kResultDlgPath, GameLoad::CachingType::Mortality_LoadStep);
    return object ? object->GetComponent<NGuiBase>() : nullptr;
}
