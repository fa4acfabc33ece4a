#include "client/battle/realtime/units/NRealTurnAi.h"

#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/screen/NSceneGameRootGui.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/model/NCardInstance.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Task.h"

namespace {

// Shows the deck information again once the ultimate's cut-scene has played, on the AI lock's clock.
eng::Task ShowDeckInfoAfter(NSceneGameRootGui* screen, float seconds) {
    co_await eng::Seconds(seconds);
    screen->ShowDeckInfo(true);
}

}  // namespace

float NRealTurnAi::AttackInterval() const {
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    return ability ? ability->GetTotalAttSecMax() : 0.0f;
}

void NRealTurnAi::OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                          eng::CutScene* cutScene) {
    m_WaitForSkill = false;
    if (NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr; ability && skill) {
        ability->OnBuffNotify_OnSkill(skill.get(), skill->m_SkillIndex);
    }
    NAiBase::OnSkill(rtn, skill, cutScene);
    // A refusal reaches the battle log from the queue's turn, which tells of it once.
    if (rtn != NSkillPermission::SkillPermission_Success || !skill) {
        return;
    }
    NGameManager* game = NGameManager::sm_GameManager.Get();
    if (game) {
        game->OnNotify_OnSkill(m_Player.Get(), skill.get(), cutScene);
    }
    if (skill->m_SkillType == NSkillType::Base) {
        m_TurnQueueProcTime = 0.0f;
    } else if (skill->m_SkillType == NSkillType::Use) {
        m_TurnQueueProcTime = AttackInterval() * m_TurnQueueProcRatio;
    }
    if (game && cutScene && IsUltimateSkill(*skill)) {
        game->SetAiLockTime(cutScene->Duration());
        if (NSceneGameRootGui* screen = NSceneGameRootGui::sm_Instance.Get()) {
            screen->ShowDeckInfo(false);
            // The screen runs the wait, so the deck shows again even when this unit falls meanwhile.
            screen->StartTask(ShowDeckInfoAfter(screen, cutScene->Duration()), "ShowDeckInfoAfter");
        }
    }
}

bool NRealTurnAi::ReserveSkill(const std::shared_ptr<const NSkillData>& skill, NPlayer* tarObj, bool tarMove,
                               const eng::Vector3& tarPos, const eng::Quaternion& tarRot) {
    m_WaitForSkill = false;
    return NAiBase::ReserveSkill(skill, tarObj, tarMove, tarPos, tarRot);
}

std::shared_ptr<const NSkillData> NRealTurnAi::UpdateBaseSkill() {
    std::shared_ptr<const NSkillData> skill;
    int next = m_LastBaseSkillIdx;
    SelectBaseSkillData(skill, next);
    if (!skill) {
        // Past the last base skill the list starts over.
        m_LastBaseSkillIdx = 0;
        SelectBaseSkillData(skill, next);
    }
    m_LastBaseSkillIdx = next;
    return skill;
}

void NRealTurnAi::SetReserveBaseSkill(bool forceQueue, bool forceBase, bool forceCritical) {
    NPlayer* unit = m_Player.Get();
    NGameManager* game = NGameManager::sm_GameManager.Get();
    if (!unit) {
        return;
    }
    if (!m_SkillReserveInfoList.empty()) {
        if (game) {
            game->AddTurnQueue(unit, m_SkillReserveInfoList.front().m_ReserveSkillData.get());
        }
        return;
    }
    std::shared_ptr<const NSkillData> skill;
    const NCardInstance* card = unit->CardInst();
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (forceCritical && !forceBase && row) {
        skill = row->m_CriticalSkillData();
    }
    if (!skill) {
        skill = UpdateBaseSkill();
    }
    if (!skill) {
        return;
    }
    std::erase_if(m_TargetList, [](const eng::Ref<NPlayer>& target) {
        return !target || target->m_PlayerState != NPlayer::NPlayerState::Enable;
    });
    if (m_TargetList.empty()) {
        FindSkillApplyTarget(skill.get(), &m_TargetList, unit->GetTeamFlag(), 1, 0.0f, nullptr, false);
    }
    NPlayer* target = m_TargetList.empty() ? nullptr : m_TargetList.front().Get();
    ReserveSkill(skill, target, false, target ? target->Owner().Position() : eng::Vector3{0.0f},
                 Owner().Rotation());
    if (forceQueue || m_TurnQueueProcTime >= AttackInterval()) {
        m_TurnQueueProcTime = 0.0f;
        if (game) {
            game->AddTurnQueue(unit, skill.get());
        }
    }
}

void NRealTurnAi::OnPostSkill(const NSkillData& /*skill*/) {
    m_SetSyncPlay = false;
}
