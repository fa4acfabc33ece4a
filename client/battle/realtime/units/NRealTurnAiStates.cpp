// The real-time AI's state entries, its idle states (facing the nearest enemy), its walks (a plain move and
// the synchronised walk to a pose) and the side facing of a unit that has nothing left to attack.
#include "client/base/NUtil.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/realtime/units/NRealTurnAi.h"
#include "client/battle/units/NPlayer.h"
#include "client/data/NBuffType.h"
#include "engine/cinema/CutScene.h"
#include "engine/core/Log.h"
#include "engine/core/SceneObject.h"
#include "engine/core/Time.h"

namespace {

// A null unit yields a null handle, so callers can pass m_Player.Get() on without testing it
// first.
const NCinemaHandle* CineOf(const NPlayer* unit) {
    return unit ? unit->m_CineHandle.Get() : nullptr;
}

// Whether the unit's running cinematic may be cut short (no cinematic: no).
bool IsSkippable(const NCinemaHandle* cine) {
    // Two links can be missing here, the handle and its main cutscene; either one counts as not
    // skippable, so such a cinematic is waited for and not cut.
    const eng::CutScene* main = cine ? cine->GetMainCutScene() : nullptr;
    return main && main->IsSkippable();
}

// True in the BattleBegin state alone; without a game manager it is false, which keeps the idle
// timer below from running.
bool InBattle() {
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    return game && game->GetGameState() == NGameState::NGameState_BattleBegin;
}

}  // namespace

// ---- State entries ----

void NRealTurnAi::SetAiState_None() {
    m_WaitForSkill = false;
    NAiBase::SetAiState_None();
}

void NRealTurnAi::SetAiState_Attack(const std::shared_ptr<const NSkillData>& skill,
                                    const PlayerList& tarObjList) {
    // OpenStrike reads m_SetSyncPlay as "the animation has been started". Left true from the
    // previous strike, it would end the new order as soon as no skill animation runs, before any
    // blow.
    m_SetSyncPlay = false;
    SetActiveSkillData(skill);
    m_WaitForSkill = true;
    NAiBase::SetAiState_Attack(skill, tarObjList);
}

void NRealTurnAi::SetAiState_Move(const eng::Vector3& tarPos) {
    NPlayer* unit = m_Player.Get();
    // A new walk breaks off a running skill only if its cinematic may be skipped. Otherwise the
    // skill plays on and UpdateAi_Move holds the walk back until it is over.
    if (IsSkillSync() && IsSkippable(CineOf(unit))) {
        AniState_Social(0);
        AniState_Damage(0);
        AniState_Skill(0);
        if (NCinemaHandle* cine = unit ? unit->m_CineHandle.Get() : nullptr) {
            cine->StopCine();
        }
    }
    m_NextAiState = NAiState::AiState_None;
    m_WaitForSkill = false;
    NAiBase::SetAiState_Move(tarPos);
}

void NRealTurnAi::SetAiState_Sync(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                  std::string_view syncPath) {
    m_WaitForSkill = false;
    NAiBase::SetAiState_Sync(tarPos, tarRot, syncPath);
}

void NRealTurnAi::SetAiState_Hold() {
    m_WaitForSkill = false;
    NAiBase::SetAiState_Hold();
}

void NRealTurnAi::SetAiState_Mecanim(const eng::Vector3& tarPos, const eng::Quaternion& tarRot,
                                     std::string_view paramName, int intValue) {
    m_WaitForSkill = false;
    NAiBase::SetAiState_Mecanim(tarPos, tarRot, paramName, intValue);
}

NSkillPermission NRealTurnAi::SetAiState_Skill(const std::shared_ptr<const NSkillData>& skill,
                                               const PlayerList& tarObjList, bool tarMove,
                                               const eng::Vector3& tarPos, const eng::Quaternion& tarRot) {
    // The base decides first. A refused skill must leave m_SetSyncPlay and m_WaitForSkill as they
    // are, because a strike that is already running still depends on them.
    const NSkillPermission rtn = NAiBase::SetAiState_Skill(skill, tarObjList, tarMove, tarPos, tarRot);
    if (rtn == NSkillPermission::SkillPermission_Success) {
        m_SetSyncPlay = false;
        m_WaitForSkill = true;
    } else {
        m_NextAiState = NAiState::AiState_None;
    }
    return rtn;
}

// ---- Idle states ----

void NRealTurnAi::UpdateIdleFacing(bool heldByBuffRotation) {
    const NPlayer* unit = m_Player.Get();
    const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
    // The timer gains time only in battle and while the unit's ability, if it has one, is enabled.
    // It also grows during a skill animation, so the check comes on the first free frame after it.
    if (InBattle() && (!ability || ability->GetEnableState(NBuffType::None))) {
        m_AiProcTime += eng::Time::DeltaTime();
    }
    // Checked five times a second at most: turning is the only thing an idle unit does.
    constexpr float kIdleCheckSeconds = 0.2f;
    // The limit must be exceeded, not just reached: with frames of 0.03 s the check runs on the
    // seventh, at 0.21 s.
    if (m_AiProcTime > kIdleCheckSeconds && !IsSkillSync() && !heldByBuffRotation) {
        m_AiProcTime = 0.0f;
        // A target once found is kept from check to check, and the search runs only for an empty
        // list. If the front entry no longer exists the whole list is dropped, and the next check
        // searches again.
        if (m_TargetList.empty() && unit) {
            FindSkillApplyTarget(nullptr, &m_TargetList, unit->GetTeamFlag(), 1, 0.0f, nullptr, false);
        }
        if (!m_TargetList.empty()) {
            if (const NPlayer* target = m_TargetList.front().Get(); !target) {
                m_TargetList.clear();
            } else {
                eng::Vector3 d = target->Owner().Position() - Owner().Position();
                // Tested before normalizing, since a unit standing on its target has no direction
                // to turn to.
                if (!NUtil::EqualVec(d, eng::Vector3{0.0f}, 0.01f)) {
                    d.y = 0.0f;
                    d = eng::Normalized(d);
                    // A dot product of 0.99 is about 8 degrees; smaller deviations are left alone
                    // so that the unit does not keep correcting its heading.
                    if (eng::Dot(Owner().Forward(), d) < 0.99f) {
                        SetTargetRotation(eng::Quaternion::LookRotation(d, eng::Vectors::Up));
                    }
                }
            }
        }
    }
    // Outside the timed check on purpose: a turn already begun advances every frame, even while
    // new turns are held back.
    if (m_CalcRot) {
        UpdateCalcRotation();
    }
}

void NRealTurnAi::UpdateAi_None() {
    // A rotation imposed by a buff stops the search for a new facing here, while the hold state
    // below passes false and keeps facing its enemy.
    UpdateIdleFacing(IsBuffRotate());
}

void NRealTurnAi::UpdateAi_Hold() {
    UpdateIdleFacing(false);
}

// ---- Walks ----

bool NRealTurnAi::UpdateWalk(NAiStateInfo& info) {
    // m_MoveSignal means the walk still has to be asked for. It stays set until NavMove accepts
    // the goal, so a refused request is repeated on the next frame.
    if (info.m_MoveSignal && NavMove(info.m_TarMovePos)) {
        info.m_MoveSignal = false;
    }
    const NPlayer* unit = m_Player.Get();
    // Set anew on every frame of the walk, so a speed change takes effect on the way; a total
    // speed of 350 gives 3.5.
    if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr; ability && IsNavActive()) {
        NavSpeed(ability->GetTotalSpeedMax() * 0.01f);
    }
    ValidateNavigation();
    if (info.m_MoveSignal || IsNavActive()) {
        return false;
    }
    // Stopped short of the goal (pushed, or the walk was refused): asked again next frame.
    constexpr float kArrivedDistance = 0.5f;
    // A unit that stops 0.4 from the goal has arrived; at 0.6 the signal is set again and the walk
    // goes on.
    if (eng::Distance(Owner().Position(), info.m_TarMovePos) > kArrivedDistance) {
        info.m_MoveSignal = true;
        return false;
    }
    return true;
}

void NRealTurnAi::UpdateAi_Move() {
    NAiStateInfo* info = GetAiStateInfo(NAiState::AiState_Move);
    NPlayer* unit = m_Player.Get();
    if (IsSkillSync()) {
        // The order is kept, not dropped: the state stays Move and the walk starts once the
        // cinematic ends or becomes skippable.
        if (!IsSkippable(CineOf(unit))) {
            return;
        }
        AniState_Social(0);
        AniState_Damage(0);
        AniState_Skill(0);
    }
    // A held unit waits with its walk still pending, unlike the synchronised walk, which clears
    // what holds it.
    if (const NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        ability && !ability->GetMoveEnableState()) {
        return;
    }
    if (const NGameManager* game = NGameManager::sm_GameManager.Get();
        game && game->IsUltimatePlaying(nullptr)) {
        // Everybody stands still while an ultimate plays; the walk is asked again afterwards.
        info->m_MoveSignal = true;
        NavStop(true);
        return;
    }
    // The state is tested again because the navigation step inside UpdateWalk can already have
    // moved the unit on; advancing once more would then leave the new state at once.
    if (UpdateWalk(*info) && m_AiState == NAiState::AiState_Move) {
        DoNextAiState();
    }
}

void NRealTurnAi::UpdateAi_Sync() {
    NAiStateInfo* info = GetAiStateInfo(NAiState::AiState_Sync);
    NPlayer* unit = m_Player.Get();
    if (IsSkillSync()) {
        const NCinemaHandle* cine = CineOf(unit);
        // Three cases let the walk begin: a looping cinematic, a skippable one, or an animator
        // still holding a skill index while no cinematic plays. With skill_Idx at 3 and no handle,
        // for example, nothing would ever end the wait.
        const bool loose = (cine && cine->IsLoopCine()) || IsSkippable(cine) ||
                           (AniState_Integer("skill_Idx") >= 1 && !(cine && cine->IsPlayingCine()));
        if (!loose) {
            return;
        }
        AniState_Social(0);
        AniState_Damage(0);
        AniState_Skill(0);
    }
    if (NAbilityBase* ability = unit ? unit->m_Ability.Get() : nullptr;
        ability && !ability->GetMoveEnableState()) {
        // The walk to a pose must happen: what holds the unit is cleared.
        ability->ClearBuffInst(false);
        ability->FlushBuffInst();
    }
    if (!UpdateWalk(*info) || m_AiState != NAiState::AiState_Sync) {
        return;
    }
    // The rotation is set at once instead of turned to, so that the pose is exact before the
    // synchronised animation starts. An empty path means position and rotation alone were wanted.
    Owner().SetRotation(info->m_TarMoveRot);
    if (!info->m_SyncPath.empty()) {
        SyncPlay(info->m_SyncPath);
    }
    DoNextAiState();
}

// ---- Side facing ----

void NRealTurnAi::SetUnitRotation() {
    const NAiStateInfo* info = GetAiStateInfo();
    if (!info) {
        eng::Log::Info("SetUnitRotation::aiStateInfo is null");
        return;
    }
    const NPlayer* unit = m_Player.Get();
    PlayerList found;
    const PlayerList* targets = &m_TargetList;
    // The current targets serve only while the move signal is set. Otherwise the base skill
    // searches into a local list, which leaves m_TargetList untouched for the states that own it.
    if (!info->m_MoveSignal || m_TargetList.empty()) {
        targets = &found;
        if (const std::shared_ptr<const NSkillData> base = GetBaseSkill(); base && unit) {
            FindSkillApplyTarget(base.get(), &found, unit->GetTeamFlag(), 1, 0.0f, nullptr, false);
        }
    }
    const NPlayer* target = targets->empty() ? nullptr : targets->front().Get();
    eng::Vector3 d = target ? target->Owner().Position() - Owner().Position() : eng::Vector3{0.0f};
    // With no target, or one on the same spot, the unit's own heading picks the side. Only the
    // sign of x counts: an offset of (-3, 0, 8) faces -x, and so does an x of exactly 0.
    if (NUtil::EqualVec(d, eng::Vector3{0.0f}, 0.001f)) {
        d.x = Owner().Forward().x;
    }
    // The battle line runs along x: an idle unit faces one of its two sides.
    const eng::Vector3 side{d.x > 0.0f ? 1.0f : -1.0f, 0.0f, 0.0f};
    SetTargetRotation(eng::Quaternion::LookRotation(side, eng::Vectors::Up));
}
