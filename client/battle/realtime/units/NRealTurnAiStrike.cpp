// The real-time AI's attack and skill states: from the order to the end of the skill's animation the unit
// checks its targets, walks into range (or to the skill's fixed distance), turns to the target and strikes.
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/ability/NBuffInstance.h"
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NApplyType.h"
#include "client/data/NBuffData.h"
#include "client/data/NBuffType.h"
#include "client/data/NSkillData.h"
#include "client/data/NTargetingType.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"

#include <algorithm>
#include <cmath>

namespace {

// Every skill of all units waits this long (unscaled) after an active or ultimate skill has started.
constexpr float kSkillGapSeconds = 1.0f;
// A walk ends this far inside the range, so that the unit does not stop on its edge.
constexpr float kStrikeInsideRange = 0.05f;

bool IsValidTarget(const NPlayer* target, bool teamTest, NTeamFlag ownTeam) {
    const NAbilityBase* ability = target ? target->m_Ability.Get() : nullptr;
    return ability && ability->Hp() > 0 && ability->GetTargetEnableState() &&
           (!teamTest || target->GetTeamFlag() != ownTeam);
}

}  // namespace

bool NRealTurnAi::CheckTargets(bool teamTest) {
    if (m_TargetList.empty()) {
        return true;
    }
    std::erase_if(m_TargetList, [](const eng::Ref<NPlayer>& target) { return !target; });
    const NPlayer* unit = m_Player.Get();
    const NTeamFlag own = unit ? unit->GetTeamFlag() : NTeamFlag::None;
    const bool keep = std::any_of(
        m_TargetList.begin(), m_TargetList.end(),
        [&](const eng::Ref<NPlayer>& target) { return IsValidTarget(target.Get(), teamTest, own); });
    if (!keep) {
        m_TargetList.clear();
    }
    return keep;
}

bool NRealTurnAi::UpdateApproach(bool outOfRange) {
    if (outOfRange || IsNavActive()) {
        // Asked only for a unit that would walk: the check walks both sides.
        if (const NGameManager* game = NGameManager::sm_GameManager.Get();
            game && game->IsUltimatePlaying(nullptr)) {
            // Every approach stands still while an ultimate plays and resumes afterwards.
            NavStop(true);
            ValidateNavigation();
            return false;
        }
        const NPlayer* unit = m_Player.Get();
        if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr) {
            NavSpeed(ability->GetTotalSpeedMax() * 0.01f);
        }
    }
    ValidateNavigation();
    if (outOfRange) {
        return false;
    }
    NavStop(true);
    return true;
}

void NRealTurnAi::StartSkillAnimation(int mecanim, const char* zeroLine) {
    AniState_Social(0);
    AniState_Damage(0);
    AniState_Speed(0.0f);
    SetAniSacle(1.0f);
    AniState_Skill(mecanim);
    if (mecanim == 0) {
        // The order ends as soon as no skill animation runs: nothing will report a start.
        eng::Log::Info(zeroLine);
        m_WaitForSkill = false;
    }
    m_SetSyncPlay = true;
    m_SkillEndTold = false;
}

NRealTurnAi::NAiStateInfo* NRealTurnAi::OpenStrike(std::string_view stateName, bool needsSkills) {
    NAiStateInfo* info = GetAiStateInfo();
    if (!info) {
        eng::Log::Info("{}::aiStateInfo is null", stateName);
        return nullptr;
    }
    if (!m_ActiveSkillData) {
        eng::Log::Info("{}::m_ActiveSkillData is null", stateName);
        SetAiState_None();
        return nullptr;
    }
    const NPlayer* unit = m_Player.Get();
    if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        ability &&
        (!ability->GetEnableState(NBuffType::None) || (needsSkills && !ability->GetSkillEnableState()))) {
        return nullptr;
    }
    if (m_CalcRot && !IsNavActive()) {
        UpdateCalcRotation();
    }
    if (m_SetSyncPlay) {
        if (!IsSkillSync()) {
            // A copy: the end's notice may replace the active skill.
            const std::shared_ptr<const NSkillData> skill = m_ActiveSkillData;
            if (!m_SkillEndTold) {
                OnPostSkill(*skill);
            }
            DoNextAiState();
        }
        return nullptr;
    }
    return info;
}

void NRealTurnAi::UpdateAi_Attack() {
    NAiStateInfo* info = OpenStrike("UpdateAi_Attack", false);
    if (!info) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    if (!CheckTargets(true)) {
        // Nobody left worth the blow: the order and what was reserved behind it are dropped.
        m_SkillReserveInfoList.clear();
        m_WaitForSkill = false;
        return;
    }
    if (m_TargetList.empty() && unit) {
        FindSkillApplyTarget(m_ActiveSkillData.get(), &m_TargetList, unit->GetTeamFlag(), 1, 0.0f, nullptr,
                             false);
    }
    if (m_TargetList.empty()) {
        SetUnitRotation();
        SetAiState_None();
        m_WaitForSkill = false;
        return;
    }
    const NPlayer* target = m_TargetList.front().Get();
    const eng::Vector3 position = Owner().Position();
    const eng::Vector3 goal = info->m_MoveSignal ? target->Owner().Position() : info->m_TarMovePos;
    const eng::Vector3 d = position - goal;
    const float dist = NUtil::EqualVec(d, eng::Vector3{0.0f}, 0.001f) ? 0.0f : eng::Magnitude(d);
    const float range = GetAttackRange() + (info->m_MoveSignal ? target->GetRadius() : 0.0f);
    // A basic attack stands still up to 0.01 beyond its reach.
    const bool outOfRange = range + 0.01f < dist;
    if (outOfRange) {
        const eng::Vector3 destination =
            info->m_MoveSignal ? FindBestArrivedPosition(target, eng::Vector3{})
                               : goal + (dist > 0.0f ? d / dist : d) * (range - kStrikeInsideRange);
        NavMove(destination);
    }
    // A walk that stalled at the target has moved the unit on to its next state, which dropped the order.
    if (!UpdateApproach(outOfRange) || !m_ActiveSkillData) {
        return;
    }
    eng::Vector3 dir = target->Owner().Position() - position;
    if (!NUtil::EqualVec(dir, eng::Vector3{0.0f}, 0.01f)) {
        dir.y = 0.0f;
        dir = eng::Normalized(dir);
        if (eng::Dot(Owner().Forward(), dir) < 0.98f) {
            SetTargetRotation(eng::Quaternion::LookRotation(dir, eng::Vectors::Up));
            return;
        }
    }
    if (m_CalcRot) {
        return;
    }
    StartSkillAnimation(m_ActiveSkillData->GetMecanim(0), "UpdateAi_Attack:: skillMecanim is 0.");
}

void NRealTurnAi::UpdateAi_Skill() {
    NAiStateInfo* info = OpenStrike("UpdateAi_Skill", true);
    if (!info) {
        return;
    }
    const std::shared_ptr<const NSkillData> skill = m_ActiveSkillData;
    NPlayer* unit = m_Player.Get();
    NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // Skills on fallen units keep their targets, as long as they exist.
    if (skill->m_ApplyType != NApplyType::EnemyDeath && skill->m_ApplyType != NApplyType::TeamDeath) {
        CheckTargets(false);
    } else {
        std::erase_if(m_TargetList, [](const eng::Ref<NPlayer>& target) { return !target; });
    }
    if (m_TargetList.empty() && unit) {
        FindSkillApplyTarget(skill.get(), &m_TargetList, unit->GetTeamFlag(), 1, 0.0f, nullptr, false);
    }
    if (m_TargetList.empty()) {
        DoNextAiState();
        m_WaitForSkill = false;
        return;
    }
    const NPlayer* target = m_TargetList.front().Get();
    const eng::Vector3 position = Owner().Position();
    bool moving = false;
    if (skill->m_ApplyType != NApplyType::Self) {
        const eng::Vector3 goal = info->m_MoveSignal ? target->Owner().Position() : info->m_TarMovePos;
        const eng::Vector3 d = position - goal;
        const float length = eng::Magnitude(d);
        const float dist = length < 1e-5f ? 0.0f : length;
        const eng::Vector3 dir = dist > 0.0f ? d / dist : d;
        eng::Vector3 destination{0.0f};
        if (skill->m_CertainPos) {
            // Used from its own distance: the unit also backs away to reach it.
            moving = std::abs(dist - skill->m_AttackRage) > 0.3f;
            destination = goal + dir * skill->m_AttackRage;
        } else {
            const float range = GetAttackRange() + (info->m_MoveSignal ? target->GetRadius() : 0.0f);
            // A skill is looser than a basic attack about its reach.
            moving = range + 0.1f < dist;
            // The place to walk to is only looked for when the unit walks: the search only reads.
            if (moving) {
                destination = info->m_MoveSignal ? FindBestArrivedPosition(target, eng::Vector3{})
                                                 : info->m_TarMovePos + dir * (range - kStrikeInsideRange);
            }
        }
        if (moving) {
            NavMove(destination);
        }
    }
    if (!UpdateApproach(moving)) {
        return;
    }
    eng::Vector3 dir =
        info->m_MoveSignal ? target->Owner().Position() - position : info->m_TarMovePos - position;
    if (!NUtil::EqualVec(dir, eng::Vector3{0.0f}, 0.1f)) {
        dir.y = 0.0f;
        dir = eng::Normalized(dir);
        if (!NUtil::EqualVec(dir, eng::Vector3{0.0f}, 0.1f) && eng::Dot(Owner().Forward(), dir) < 0.99f) {
            SetTargetRotation(eng::Quaternion::LookRotation(dir, eng::Vectors::Up));
            return;
        }
    }
    if (m_CalcRot) {
        return;
    }
    if (skill->m_TargetingType == NTargetingType::ProjectileSpot && unit) {
        FindSkillApplyTarget(skill.get(), &m_TargetList, unit->GetTeamFlag(), 0, skill->GetApplySkillRage(),
                             nullptr, false);
    }
    if (NGameManager* game = NGameManager::sm_GameManager.Get();
        game && (IsActiveSkill(*skill) || IsUltimateSkill(*skill))) {
        // One active or ultimate skill of all units starts per gap.
        if (game->SkillWaitTime() > 0.0f) {
            return;
        }
        game->SetSkillWaitTime(kSkillGapSeconds);
    }
    int mecanim = skill->GetMecanim(0);
    if (const std::shared_ptr<const NBuffData> tarBuff = skill->TarBuffData(); tarBuff && ability) {
        // A buff the unit carries may swap the skill's animation.
        if (const std::shared_ptr<NBuffInstance> carried = ability->FindBuffInst(tarBuff.get(), false)) {
            mecanim = carried->OnBuffNotify_SkillMecanim(skill.get());
        }
    }
    StartSkillAnimation(mecanim, "UpdateAi_Skill:: skillMecanim is 0.");
}
