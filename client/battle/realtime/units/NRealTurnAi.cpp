#include "client/battle/realtime/units/NRealTurnAi.h"

#include "client/base/NUtil.h"
#include "client/battle/NDeckManager.h"
#include "client/battle/NEnemyManager.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NCardInstance.h"
#include "engine/anim/Animator.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/text/TextFormat.h"

#include <cstdint>

namespace {

// The battle log's line for a refused skill order, or none for refusals the player need not read.
std::string RefusalLine(NSkillPermission rtn, const NPlayer* unit) {
    using P = NSkillPermission;
    const char* format = nullptr;
    switch (rtn) {
        case P::SkillPermission_Fail:
            return NUtil::Localize("GameLog_009");
        case P::SkillPermission_Mana:
            format = "Fomat_AddGameLog_01";
            break;
        case P::SkillPermission_Grade:
            format = "Fomat_AddGameLog_02";
            break;
        case P::SkillPermission_State:
            format = "Fomat_AddGameLog_03";
            break;
        default:
            return {};
    }
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    return eng::TextFormat::Format(NUtil::Localize(format), row ? row->GetCardNameNS() : std::string());
}

}  // namespace

float NRealTurnAi::AttackInterval() const {
    // A unit without stats attacks every five seconds.
    constexpr float kNoStatsInterval = 5.0f;
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    return ability ? ability->GetTotalAttSecMax() : kNoStatsInterval;
}

void NRealTurnAi::OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                          eng::CutScene* cutScene) {
    m_WaitForSkill = false;
    NPlayer* unit = m_Player.Get();
    if (NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr; ability && skill) {
        ability->OnBuffNotify_OnSkill(skill.get(), AniState_Integer("skill_Idx"));
    }
    NAiBase::OnSkill(rtn, skill, cutScene);
    NGameManager* game = NGameManager::sm_GameManager.Get();
    if (rtn != NSkillPermission::SkillPermission_Success) {
        if (const std::string line = RefusalLine(rtn, unit); game && !line.empty()) {
            game->AddGameLog(line);
        }
        return;
    }
    if (!skill) {
        return;
    }
    if (game) {
        game->OnNotify_OnSkill(unit, skill.get(), cutScene);
    }
    const bool ultimate = IsUltimateSkill(*skill);
    if (ultimate) {
        // The ultimate plays its cinematic wherever the camera looks; the scene's fade and another skill's
        // freeze give way to it.
        SetAnimationCullMode(eng::AnimatorCullingMode::AlwaysAnimate);
        if (game && game->IsFadeScene()) {
            game->ClearFadeScene();
        }
        if (game && game->MonopolyTime() > 0.0f) {
            game->ClearMonopolyTime();
        }
        if (unit) {
            unit->SetUseLOD(false);
        }
    }
    if (skill->m_SkillType == NSkillType::Base) {
        m_TurnQueueProcTime = 0.0f;
    } else if (skill->m_SkillType == NSkillType::Use) {
        // A used skill makes the next base attack due at once.
        m_TurnQueueProcTime = AttackInterval() * m_TurnQueueProcRatio;
    }
    if (game && cutScene && ultimate) {
        game->SetAiLockTime(cutScene->Duration());
        if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
            // The screen runs the wait, so the deck shows again even when this unit falls meanwhile, and
            // only while the battle is still fought.
            screen->GameDeckInfoHideUp(cutScene->Duration());
        }
    }
}

void NRealTurnAi::OnPostSkill(const NSkillData& skill) {
    m_SkillEndTold = true;
    NPlayer* unit = m_Player.Get();
    if (NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
        ability->OnBuffNotify_OnPostSkill(&skill, AniState_Integer("skill_Idx"));
    }
    if (!IsUltimateSkill(skill)) {
        return;
    }
    SetAnimationCullMode(eng::AnimatorCullingMode::AlwaysAnimate);
    // The cinematic hid every other unit's effects; both sides show them again.
    if (NDeckManager* deck = NDeckManager::sm_Instance.Get()) {
        deck->SetCineShow(true, nullptr);
    }
    if (NEnemyManager* enemies = NEnemyManager::sm_Instance.Get()) {
        enemies->SetCineShow(true, nullptr);
    }
    if (unit) {
        unit->SetUseLOD(true);
    }
}

void NRealTurnAi::OnAiNotify_OnHitDamage(int adDamage, int apDamage, NPlayer* /*attPlayer*/,
                                         const std::shared_ptr<NSkillInstance>& /*skillInst*/) {
    // Summed wide: two large parts must not wrap into a harmless-looking total.
    const std::int64_t total = static_cast<std::int64_t>(adDamage) + apDamage;
    if (total >= 1 && m_AiState == NAiState::AiState_Hold) {
        SetAiState_None();
    }
}
