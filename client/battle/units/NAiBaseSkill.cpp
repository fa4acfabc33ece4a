// Skill commands of a unit's AI: reservation, the ordered permission test, entry to the skill state, the
// cost paid when the skill's animation starts, the base-skill lookup and the skill locks.
#include "client/battle/NBattleHooks.h"
#include "client/battle/NGameManager.h"
#include "client/battle/ability/NAbilityBase.h"
#include "client/battle/realtime/input/NCinemaHandle.h"
#include "client/battle/units/NAiBase.h"
#include "client/battle/units/NPlayer.h"
#include "client/battle/units/NSkillInven.h"
#include "client/data/NBuffType.h"
#include "client/data/NCardData.h"
#include "client/data/NConstantsCS.h"
#include "client/data/NSkillData.h"
#include "client/data/NSkillType.h"
#include "client/data/NVitalDealType.h"
#include "client/model/NCardInstance.h"
#include "engine/core/Log.h"

#include <algorithm>

namespace {

// The row comes back as a raw pointer that does not keep it alive, so use it within the call and
// do not store it. Null stands for no unit, no card or no row.
const NCardData* SkillCardRowOf(const NPlayer* unit) {
    const NCardInstance* card = unit ? unit->CardInst() : nullptr;
    return card ? card->CardData().get() : nullptr;
}

// Modes in which enemy units are held to their mana and HP like the player's.
bool EnemiesPayInMode(NGameMode mode) {
    return mode == NGameMode::Challenge || mode == NGameMode::PvPFriend || mode == NGameMode::RoadTrial ||
           mode == NGameMode::Invade;
}

}  // namespace

bool NAiBase::ReserveSkill(const std::shared_ptr<const NSkillData>& skill, NPlayer* tarObj, bool tarMove,
                           const eng::Vector3& tarPos, const eng::Quaternion& tarRot) {
    if (!skill) {
        return false;
    }
    // Clearing first leaves the newest command as the sole entry, and the readers take it from the
    // front. A null tarObj may be stored too; the turn handler then starts the skill with an empty
    // target list.
    m_SkillReserveInfoList.clear();
    m_SkillReserveInfoList.push_back(
        NSkillReserveInfo{eng::Ref<NPlayer>(tarObj), skill, tarMove, tarPos, tarRot});
    TakeTacticalTicket();
    return true;
}

void NAiBase::ReserveCancel(const NSkillData& skill) {
    // Reservations are matched by the address of the skill data, so another object with the same
    // m_SkillIndex does not count as this skill. The first match goes; if there is none, the list
    // stays as it is.
    const auto found =
        std::find_if(m_SkillReserveInfoList.begin(), m_SkillReserveInfoList.end(),
                     [&](const NSkillReserveInfo& info) { return info.m_ReserveSkillData.get() == &skill; });
    if (found != m_SkillReserveInfoList.end()) {
        m_SkillReserveInfoList.erase(found);
    }
}

void NAiBase::ReserveCancel() {
    m_SkillReserveInfoList.clear();
}

bool NAiBase::IsReserveSkill(const NSkillData& skill) const {
    return std::any_of(
        m_SkillReserveInfoList.begin(), m_SkillReserveInfoList.end(),
        [&](const NSkillReserveInfo& info) { return info.m_ReserveSkillData.get() == &skill; });
}

// Refusals are tested in a fixed order and the first one is the answer, so a unit short of mana
// whose skill is also cooling down gets Mana, not Cool. ExcuteReserveSkill depends on State coming
// before Reserve. Nothing is paid here.
NSkillPermission NAiBase::SkillPermission(const NSkillData& skill, bool ignoreState) {
    using P = NSkillPermission;
    NPlayer* unit = m_Player.Get();
    if (!unit) {
        return P::SkillPermission_Fail;
    }
    const bool tutorial = NBattleHooks::TutorialPlaying();
    const NAbilityBase* ability = unit->m_Ability.Get();
    const NGameManager* game = NGameManager::sm_GameManager.Get();
    // Without a game manager every unit pays. With one, enemies are spared the mana and HP test
    // except in the modes of EnemiesPayInMode. This exempts them from the test alone, as OnSkill
    // does not look at the mode when it charges.
    const bool paysResources =
        !game || EnemiesPayInMode(game->GetGameMode()) || unit->TeamFlag() != NTeamFlag::Enemy;
    if (!tutorial && paysResources && ability) {
        if (ability->Mana() < ability->GetSpendMana(&skill)) {
            return P::SkillPermission_Mana;
        }
        // HP equal to the cost is enough: with 100 HP and a cost of 100 the skill is granted, and
        // OnSkill then takes 99.
        if (ability->Hp() < static_cast<std::int64_t>(ability->GetSpendHp(&skill))) {
            return P::SkillPermission_Hp;
        }
    }
    if (const NSkillInven* skills = unit->m_SkillInven.Get();
        !tutorial && skills && skills->IsSkillCool(skill)) {
        return P::SkillPermission_Cool;
    }
    // The attack lock holds back every type but Base, so a locked unit can still pass this step
    // with a base skill.
    if (m_LockSkillAttack && skill.m_SkillType != NSkillType::Base) {
        return P::SkillPermission_Fail;
    }
    if (const NCardData* row = SkillCardRowOf(unit);
        row && IsUltimateSkill(skill) && row->m_InitGrade < NConstantsCS::SkillDefine::MIN_CARD_GRADE) {
        return P::SkillPermission_Grade;
    }
    if (unit->m_PlayerState != NPlayer::NPlayerState::Enable) {
        return P::SkillPermission_Death;
    }
    // ignoreState drops this one group of tests; cost, cooldown, lock and life state still count.
    // A unit barred from skills alone keeps its Base type.
    if (!ignoreState && ability) {
        if (!ability->GetEnableState(NBuffType::None) ||
            (skill.m_SkillType != NSkillType::Base && !ability->GetSkillEnableState())) {
            return P::SkillPermission_State;
        }
    }
    if (IsReserveSkill(skill)) {
        return P::SkillPermission_Reserve;
    }
    // Here skills are compared by m_SkillIndex, unlike the address used for reservations, so a
    // second data object of the running skill is still recognised as the same skill.
    if (!m_ActiveSkillData || m_ActiveSkillData->m_SkillIndex != skill.m_SkillIndex) {
        return P::SkillPermission_Success;
    }
    // The same skill again: only once its own cinematic runs may it be chained.
    const NCinemaHandle* cine = unit->m_CineHandle.Get();
    return cine && cine->IsPlayingCine() && cine->GetCineSkillIndex() == skill.m_SkillIndex
               ? P::SkillPermission_Success
               : P::SkillPermission_Reserve;
}

NSkillPermission NAiBase::SetAiState_Skill(const std::shared_ptr<const NSkillData>& skill,
                                           const PlayerList& tarObjList, bool tarMove,
                                           const eng::Vector3& tarPos, const eng::Quaternion& tarRot) {
    const NSkillPermission rtn =
        skill ? SkillPermission(*skill, false) : NSkillPermission::SkillPermission_Fail;
    if (rtn != NSkillPermission::SkillPermission_Success) {
        OnSkill(rtn, skill, nullptr);
        return rtn;
    }
    m_AiState = NAiState::AiState_Skill;
    SetActiveSkillData(skill);
    m_CalcRot = false;
    NAiStateInfo& info = m_AiStateInfoList[static_cast<std::size_t>(NAiState::AiState_Skill)];
    info.m_MoveSignal = !tarMove;
    info.m_TarMovePos = tarPos;
    info.m_TarMoveRot = tarRot;
    m_TargetList = tarObjList;
    if (IsSkillSync()) {
        StopSkillSync();
    }
    return NSkillPermission::SkillPermission_Success;
}

NSkillPermission NAiBase::SetAiState_ImmediatelySkill(const std::shared_ptr<const NSkillData>& skill,
                                                      const PlayerList* tarObjList) {
    const NSkillPermission rtn =
        skill ? SkillPermission(*skill, false) : NSkillPermission::SkillPermission_Fail;
    if (rtn != NSkillPermission::SkillPermission_Success) {
        OnSkill(rtn, skill, nullptr);
        return rtn;
    }
    SetActiveSkillData(skill);
    // Targets must be in place before OnSkill, which hands m_TargetList to the cast listeners.
    // Without a given list one target is asked for, though the search raises that limit to 99 for
    // EnemyAll and TeamAll.
    if (tarObjList) {
        m_TargetList = *tarObjList;
    } else if (const NPlayer* unit = m_Player.Get()) {
        FindSkillApplyTarget(skill.get(), &m_TargetList, unit->GetTeamFlag(), 1, 0.0f, nullptr, false);
    }
    OnSkill(NSkillPermission::SkillPermission_Success, skill, nullptr);
    AniState_Skill(skill->GetMecanim(0));
    return NSkillPermission::SkillPermission_Success;
}

NSkillPermission NAiBase::ExcuteReserveSkill(const PlayerList& tarObjList) {
    if (m_SkillReserveInfoList.empty()) {
        return NSkillPermission::SkillPermission_Fail;
    }
    // Copied, not referenced, because the entry is erased before its fields are used.
    const NSkillReserveInfo command = m_SkillReserveInfoList.front();
    // The command is still queued during this test, so a skill with no other obstacle gets Reserve
    // here. That is why the answer is compared with State alone, which is tested earlier, and why
    // the entry is erased before SetAiState_Skill runs the test again. A State refusal keeps the
    // command queued.
    if (command.m_ReserveSkillData &&
        SkillPermission(*command.m_ReserveSkillData, false) == NSkillPermission::SkillPermission_State) {
        return NSkillPermission::SkillPermission_State;
    }
    m_SkillReserveInfoList.erase(m_SkillReserveInfoList.begin());
    return SetAiState_Skill(command.m_ReserveSkillData, tarObjList, command.m_TarMove, command.m_TarPos,
                            command.m_TarRot);
}

void NAiBase::OnAiNotify_TurnQueueAction() {
    if (!m_Player || !m_Player->m_Ai) {
        eng::Log::Info("OnAiNotify_TurnQueueAction::m_Player is null");
        return;
    }
    if (m_SkillReserveInfoList.empty()) {
        eng::Log::Info("OnAiNotify_TurnQueueAction::no Reserve.");
        return;
    }
    const NSkillReserveInfo command = m_SkillReserveInfoList.front();
    PlayerList targets;
    if (command.m_ReserveTargetObj) {
        targets.push_back(command.m_ReserveTargetObj);
    }
    if (!command.m_ReserveSkillData || !IsBaseSkill(*command.m_ReserveSkillData, -1)) {
        const NSkillPermission rtn = ExcuteReserveSkill(targets);
        if (rtn == NSkillPermission::SkillPermission_Success) {
            return;
        }
        // After a State refusal the entry is still in the list, so it is dropped here; this
        // notification gives a command one attempt.
        if (!m_SkillReserveInfoList.empty()) {
            m_SkillReserveInfoList.erase(m_SkillReserveInfoList.begin());
        }
        NGameManager::PrintSkillPermission(rtn);
        return;
    }
    SetAiState_Attack(command.m_ReserveSkillData, targets);
    if (!m_SkillReserveInfoList.empty()) {
        m_SkillReserveInfoList.erase(m_SkillReserveInfoList.begin());
    }
}

void NAiBase::OnSkill(NSkillPermission rtn, const std::shared_ptr<const NSkillData>& skill,
                      eng::CutScene* /*cutScene*/) {
    if (rtn != NSkillPermission::SkillPermission_Success || !skill) {
        return;
    }
    // The cost is paid only once the skill's own animation is on.
    if (AniState_Integer("skill_Idx") != skill->m_Mecanim0 && AniSkill() != skill->m_Mecanim0) {
        return;
    }
    NPlayer* unit = m_Player.Get();
    if (!unit) {
        return;
    }
    if (NAbilityBase* ability = unit->m_Ability.Get()) {
        // Mana stops at 0, which matters for units that skipped the mana test: 30 mana and a cost
        // of 50 leave 0, not -20.
        ability->SetMana(std::max(ability->Mana() - ability->GetSpendMana(skill.get()), 0));
        const std::int64_t cost = ability->GetSpendHp(skill.get());
        // The cost never kills: at most all but one HP (and nothing, never a heal, from a unit at 0).
        const std::int64_t amount = cost < ability->Hp() ? cost : ability->Hp() - 1;
        // With a cost of 5 and 3 HP the amount is 2 and 1 HP remains. At 1 HP the amount is 0 and
        // no damage call is made.
        if (cost >= 1 && amount > 0) {
            unit->TakeDamage(NVitalDealType::Spend, static_cast<int>(amount), 0, true, nullptr, nullptr,
                             true);
        }
    }
    if (NSkillInven* skills = unit->m_SkillInven.Get()) {
        skills->OnSkill(skill.get());
    }
    sm_OnSkillCast.Run(*unit, *skill, m_TargetList);
}

std::shared_ptr<const NSkillData> NAiBase::GetBaseSkill() const {
    const NCardData* row = SkillCardRowOf(m_Player.Get());
    if (!row) {
        return nullptr;
    }
    for (const std::shared_ptr<const NSkillData>& skill : row->m_BaseSkillDatas()) {
        if (skill) {
            return skill;
        }
    }
    return nullptr;
}

void NAiBase::SelectBaseSkillData(std::shared_ptr<const NSkillData>& skill, int& startIdx) const {
    skill = nullptr;
    const NCardData* row = SkillCardRowOf(m_Player.Get());
    if (!row) {
        return;
    }
    const std::array<std::shared_ptr<const NSkillData>, 3> base = row->m_BaseSkillDatas();
    // The search begins at the remembered index and does not wrap round. If it is 1 and slot 1 is
    // empty, slot 2 is taken and startIdx becomes 3; from 3 on nothing is found. skill is then
    // null and startIdx keeps the caller's value. m_LastBaseSkillIdx itself is not moved here.
    for (int i = std::max(m_LastBaseSkillIdx, 0); i < static_cast<int>(base.size()); ++i) {
        if (base[static_cast<std::size_t>(i)]) {
            skill = base[static_cast<std::size_t>(i)];
            startIdx = i + 1;
            return;
        }
    }
}

void NAiBase::SetLockSkillList(int lockSkill) {
    for (int& entry : m_LockSkillList) {
        if (entry == 0) {
            entry = lockSkill;
        }
    }
}

bool NAiBase::IsLockSkill(const NSkillData* skill) const {
    if (!skill) {
        return false;
    }
    // The attack lock and the list of locked indexes count only for a skill that passes
    // IsActiveSkill. An ultimate has its own lock, tested separately below, and a null skill is
    // reported as not locked.
    if (IsActiveSkill(*skill) &&
        (m_LockSkillAttack || std::find(m_LockSkillList.begin(), m_LockSkillList.end(),
                                        skill->m_SkillIndex) != m_LockSkillList.end())) {
        return true;
    }
    return IsUltimateSkill(*skill) && m_LockUltimate;
}
