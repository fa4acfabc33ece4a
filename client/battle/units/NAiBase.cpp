#include "client/battle/units/NAiBase.h"

#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/NCinemaHandle.h"
#include "client/battle/units/NNaviBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NCardData.h"
#include "client/data/NSkillData.h"
#include "client/model/NCardInstance.h"
#include "engine/anim/Animator.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

#include <algorithm>

void NAiBase::BuildAi(const NCardInstance* /*cardInst*/) {
    if (!m_Player) {
        m_Player = Owner().GetComponent<NPlayer>();
    }
    if (!m_Navi) {
        m_Navi = Owner().GetComponent<NNaviBase>();
    }
    if (m_Navi) {
        m_Navi->BuildAi(m_Player.Get());
    }
    InitAi();
}

void NAiBase::InitAi() {
    m_Animators.clear();
    for (eng::Animator* animator : Owner().GetComponentsInChildren<eng::Animator>(true)) {
        m_Animators.emplace_back(animator);
    }
}

void NAiBase::UpdateAi() {
    if (m_LockAiTime > 0.0f) {
        m_LockAiTime -= eng::Time::DeltaTime();
        return;
    }
    if (const NPlayer* unit = m_Player.Get(); unit && unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return;
    }
    switch (m_AiState) {
        case NAiState::AiState_None:
            UpdateAi_None();
            break;
        case NAiState::AiState_Move:
            UpdateAi_Move();
            break;
        case NAiState::AiState_AttackMove:
            UpdateAi_AttackMove();
            break;
        case NAiState::AiState_Sync:
            UpdateAi_Sync();
            break;
        case NAiState::AiState_Mecanim:
            UpdateAi_Mecanim();
            break;
        default:
            break;
    }
}

void NAiBase::SetAiState_None() {
    m_AiState = NAiState::AiState_None;
    m_ActiveSkillData = nullptr;
    NavStop(true);
    SetAniSacle(1.0f);
}

void NAiBase::SetAiState_Move(const eng::Vector3& tarPos) {
    m_AiState = NAiState::AiState_Move;
    m_ActiveSkillData = nullptr;
    m_MoveSignal = true;
    m_TarMovePos = tarPos;
    SetAniSacle(1.0f);
}

bool NAiBase::SetAiState_AttackMove(const eng::Vector3& tarPos) {
    m_AiState = NAiState::AiState_AttackMove;
    m_ActiveSkillData = nullptr;
    m_TargetList.clear();
    m_MoveSignal = true;
    m_TarMovePos = tarPos;
    SetAniSacle(1.0f);
    return true;
}

void NAiBase::SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                              std::string_view syncPath) {
    m_AiState = NAiState::AiState_Sync;
    m_ActiveSkillData = nullptr;
    m_TargetList.clear();
    m_MoveSignal = true;
    m_TarMovePos = tarPos;
    m_TarMoveRot = tarRot;
    m_SyncPath = std::string(syncPath);
    SetAniSacle(1.0f);
}

void NAiBase::SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                 std::string_view paramName, int intValue) {
    SetAiState_Sync(tarPos, tarRot, paramName);
    m_AiState = NAiState::AiState_Mecanim;
    m_MecanimInt = intValue;
}

bool NAiBase::WalkToTarget() {
    if (m_MoveSignal) {
        NavMove(m_TarMovePos);
        m_MoveSignal = false;
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    NavSpeed(ability ? ability->GetTotalSpeedMax() * 0.01f : 0.0f);
    return !IsNavActive();
}

void NAiBase::UpdateAi_Move() {
    if (WalkToTarget()) {
        SetAiState_None();
    }
}

void NAiBase::UpdateAi_AttackMove() {
    // The battle AI turns to fight whatever it meets on the way; this one only walks.
    if (WalkToTarget()) {
        SetAiState_None();
    }
}

void NAiBase::UpdateAi_Sync() {
    if (m_MoveSignal && IsSkillSync()) {
        return;
    }
    if (!WalkToTarget()) {
        return;
    }
    if (m_Navi) {
        m_Navi->Stop();
    }
    Owner().SetRotation(m_TarMoveRot);
    SyncPlay(m_SyncPath);
    SetAiState_None();
}

void NAiBase::UpdateAi_Mecanim() {
    if (m_MoveSignal) {
        // The walk is asked again every frame until the agent takes it.
        NavMove(m_TarMovePos);
        if (!IsNavActive() && m_Navi && m_Navi->m_NavMeshAgent) {
            return;
        }
        m_MoveSignal = false;
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    NavSpeed(ability ? ability->GetTotalSpeedMax() * 0.01f : 0.0f);
    if (IsNavActive()) {
        return;
    }
    NavStop(true);
    Owner().SetRotation(m_TarMoveRot);
    AniState_Integer(m_SyncPath, m_MecanimInt);
    SetAiState_None();
}

bool NAiBase::NavMove(const eng::Vector3& pos) {
    const NPlayer* unit = m_Player.Get();
    if (!m_Navi || !unit || unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return false;
    }
    if (const NAbilityBase* ability = unit->m_Ability.Get(); ability && !ability->GetMoveEnableState()) {
        return false;
    }
    return m_Navi->SetDestination(pos);
}

void NAiBase::NavSpeed(float speed) {
    if (m_Navi) {
        m_Navi->SetSpeed(speed);
    }
    const NAbilityBase* ability = m_Player ? m_Player->m_Ability.Get() : nullptr;
    const float reference = ability ? ability->GetSpeedMax() * 0.01f : 4.0f;
    const float ratio = reference > 0.0f ? std::clamp(speed / reference, 0.1f, 2.0f) : 0.1f;
    AniState_Speed(ratio);
    SetAniSacle(ratio);
}

void NAiBase::NavStop(bool updateFlag) {
    if (m_Navi) {
        m_Navi->Stop();
    }
    if (updateFlag) {
        AniState_Speed(0.0f);
    }
}

void NAiBase::NavPosition(const eng::Vector3& pos) {
    if (m_Navi) {
        m_Navi->NavPosition(pos);
    } else {
        Owner().SetPosition(pos);
    }
}

bool NAiBase::IsNavActive() const {
    return m_Navi && m_Navi->IsNavActive();
}

void NAiBase::BackUpRecoverTransform() {}

void NAiBase::SyncPlay(std::string_view syncPath) {
    if (NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr; cine && !syncPath.empty()) {
        cine->PlayCine(syncPath, eng::Vector3{1.0f, 1.0f, 1.0f}, 1.0f, true, false);
    }
}

void NAiBase::SyncStop() {
    if (!m_Player) {
        return;
    }
    if (NCinemaHandle* cine = m_Player->m_CineHandle.Get()) {
        cine->StopCine();
    }
    AniState_Skill(0);
    PlayAniState("idle", 0, 0.0f);
}

void NAiBase::StopSkillSync() {
    if (NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr;
        cine && cine->IsPlayingCine()) {
        NotifyPostSkill();
        cine->StopCine();
    }
    AniState_Skill(0);
    PlayAniState("idle", 0, 0.0f);
    NotifyPostSkill();
}

void NAiBase::NotifyPostSkill() {
    // A copy: the notice may replace the active skill while it runs.
    if (const std::shared_ptr<const NSkillData> skill = m_ActiveSkillData) {
        OnPostSkill(*skill);
    }
}

bool NAiBase::IsSkillSync() const {
    return m_Player && (m_AniSkill > 0 || AniState_Integer("skill_Idx") > 0);
}

bool NAiBase::IsSocialSync() const {
    return m_Player && (m_AniSocial > 0 || AniState_Integer("social_Idx") > 0);
}

bool NAiBase::IsRunning() const {
    return IsNavActive() || AniState_Float("speed") > 0.0f;
}

bool NAiBase::IsUltimateSkillSync() const {
    // The ultimate's cinematic may outlast its animation; the ultimate plays until both have ended.
    const NCinemaHandle* cine = m_Player ? m_Player->m_CineHandle.Get() : nullptr;
    return m_ActiveSkillData && IsUltimateSkill(*m_ActiveSkillData) &&
           (IsSkillSync() || (cine && cine->IsPlayingCine()));
}

bool NAiBase::IsActiveSkillSync() const {
    return m_ActiveSkillData && IsActiveSkill(*m_ActiveSkillData) && IsSkillSync();
}

bool NAiBase::IsUltimateSkill(const NSkillData& skill) const {
    if (m_UltimateSkillIndex != 0) {
        return skill.m_SkillIndex == m_UltimateSkillIndex;
    }
    const NCardInstance* card = m_Player ? m_Player->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    const std::shared_ptr<const NSkillData> ultimate = row ? row->m_UltimateSkillData() : nullptr;
    return ultimate && ultimate->m_SkillIndex == skill.m_SkillIndex;
}

bool NAiBase::IsActiveSkill(const NSkillData& skill) const {
    const NCardInstance* card = m_Player ? m_Player->CardInst() : nullptr;
    const NCardData* row = card ? card->CardData().get() : nullptr;
    if (!row) {
        return false;
    }
    for (const std::shared_ptr<const NSkillData>& active : row->m_ActiveSkillDatas()) {
        if (active && active->m_SkillIndex == skill.m_SkillIndex) {
            return true;
        }
    }
    return false;
}

template <class F>
void NAiBase::ForEachActiveAnimator(F&& visit) const {
    for (const eng::Ref<eng::Animator>& ref : m_Animators) {
        if (eng::Animator* animator = ref.Get(); animator && animator->IsActiveAndEnabled()) {
            if (!visit(*animator)) {
                return;
            }
        }
    }
}

void NAiBase::AniState_Integer(std::string_view name, int value) {
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (animator.HasParameter(name)) {
            animator.SetInteger(name, value);
        }
        return true;
    });
}

void NAiBase::AniState_Float(std::string_view name, float value) {
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (animator.HasParameter(name)) {
            animator.SetFloat(name, value);
        }
        return true;
    });
}

void NAiBase::AniState_Bool(std::string_view name, bool value) {
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (animator.HasParameter(name)) {
            animator.SetBool(name, value);
        }
        return true;
    });
}

int NAiBase::AniState_Integer(std::string_view name) const {
    int value = 0;
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (animator.HasParameter(name)) {
            value = animator.GetInteger(name);
        }
        return value == 0;
    });
    return value;
}

float NAiBase::AniState_Float(std::string_view name) const {
    float value = 0.0f;
    ForEachActiveAnimator([&](eng::Animator& animator) {
        if (!animator.HasParameter(name)) {
            return true;
        }
        value = animator.GetFloat(name);
        return false;
    });
    return value;
}

void NAiBase::SetAniSacle(float scale) {
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.SetSpeed(std::max(scale, 0.0f));
        return true;
    });
}

void NAiBase::AniState_Damage(int state) {
    m_AniDamage = state;
    AniState_Integer("damage_Idx", state);
}

void NAiBase::AniState_Skill(int state) {
    m_AniSkill = state;
    AniState_Integer("skill_Idx", state);
}

void NAiBase::AniState_Social(int state) {
    m_AniSocial = state;
    AniState_Integer("social_Idx", state);
}

void NAiBase::AniState_Stand(int state) {
    m_AniStand = state;
    AniState_Integer("stand", state);
}

void NAiBase::AniState_Stun(bool stun) {
    m_AniStun = stun;
    AniState_Integer("damage_Idx", stun ? 2 : 0);
}

void NAiBase::AniState_Speed(float speed) {
    AniState_Float("speed", speed);
}

void NAiBase::AniState_Death(bool death) {
    AniState_Bool("death", death);
}

void NAiBase::PlayAniState(std::string_view state, int layer, float time) {
    m_PlayingState = std::string(state);
    m_PlayingLayer = layer;
    m_PlayingTime = time;
    ForEachActiveAnimator([&](eng::Animator& animator) {
        animator.Play(state, layer, time);
        return true;
    });
}

void NAiBase::OnAiNotify_PlayerState(NPlayer::NPlayerState state) {
    if (state == NPlayer::NPlayerState::Enable) {
        AniState_Death(false);
        return;
    }
    SetAiState_None();
    StopSkillSync();
    NavStop(true);
    if (m_Navi) {
        m_Navi->SetNavActive(false);
    }
    AniState_Damage(0);
    AniState_Skill(0);
    AniState_Social(0);
    AniState_Stand(0);
    AniState_Death(true);
}
